/*
 * Checks routines, which are coroutines owned by a component, and calls delayed by name or through
 * the queue. A started routine runs at once to its first wait; after that it moves on only as
 * frames pass, and a headless frame lasts exactly 1/60 s, so waits turn into exact frame numbers.
 * The helper components record what ran and when, and the tests compare those records after
 * running a set number of frames. Destroying the object or loading another scene must also end the
 * routines that belong to it.
 */
#include "fixture.h"

namespace {

using tw::Routine;

// A component whose routine records the frame at which each step ran.
struct Stepper : tw::Component {
    // The first mark is made before any wait, so a run with n waits ends with n + 1 marks.
    std::vector<std::uint64_t> marks;
    std::vector<double> waits;
    // Points at a bool in the test, which must outlive the routine because Guard writes through
    // it.
    bool* destroyed_flag = nullptr;

    Routine run() {
        marks.push_back(tw::Clock::main().frame());
        // The loop's iterators stay alive across each wait, so waits must be filled before the
        // routine starts and left alone until it ends.
        for (double w : waits) {
            co_await tw::wait(w);
            marks.push_back(tw::Clock::main().frame());
        }
    }
    Routine every_frame(int n) {
        for (int i = 0; i < n; ++i) {
            co_await tw::next_frame();
            marks.push_back(tw::Clock::main().frame());
        }
    }
    // A local of the coroutine, so its destructor runs when the coroutine is destroyed, even while
    // it is suspended at a wait. That makes the flag proof that the coroutine itself is gone and
    // not merely forgotten.
    struct Guard {
        bool* flag;
        ~Guard() {
            if (flag) *flag = true;
        }
    };
    Routine guarded() {
        Guard g{destroyed_flag};
        co_await tw::wait(10);
        marks.push_back(999);  // must never run
    }
};

class RoutineTest : public test::EngineTest {};

TEST_F(RoutineTest, waits_that_add_up_to_six_seconds_resume_exactly_at_frame_360) {
    auto& s = make("A").add<Stepper>();
    // The running sums are 0.5, 2, 3.5, 5, 5.5 and 6 s, which at 60 frames a second are frames 30,
    // 120, 210, 300, 330 and 360.
    s.waits = {0.5, 1.5, 1.5, 1.5, 0.5, 0.5};
    s.start_routine(s.run());
    frames(400);
    ASSERT_EQ(s.marks.size(), 7u);
    EXPECT_EQ(s.marks[0], 0u);   // runs at once up to its first wait
    EXPECT_EQ(s.marks[1], 30u);
    EXPECT_EQ(s.marks[2], 120u);
    EXPECT_EQ(s.marks.back(), 360u);
}

TEST_F(RoutineTest, many_small_waits_do_not_drift) {
    auto& s = make("A").add<Stepper>();
    // A tenth has no exact binary form, so errors could pile up over 600 additions. Each wait is 6
    // frames; one frame late every time would end at 4200 instead of 3600.
    s.waits.assign(600, 0.1);  // 60 s in steps of a tenth
    s.start_routine(s.run());
    frames(3700);
    ASSERT_EQ(s.marks.size(), 601u);
    EXPECT_EQ(s.marks.back(), 3600u);
}

TEST_F(RoutineTest, a_frame_wait_resumes_in_each_following_frame) {
    frames(5);
    auto& s = make("A").add<Stepper>();
    s.start_routine(s.every_frame(3));
    frames(5);
    // The routine starts after frame 5 has run, so its first wait ends in frame 6, not in the
    // frame it started in.
    EXPECT_EQ(s.marks, (std::vector<std::uint64_t>{6, 7, 8}));
}

TEST_F(RoutineTest, a_routine_is_destroyed_with_its_object_and_never_resumes) {
    bool destroyed = false;
    auto& o = make("A");
    auto& s = o.add<Stepper>();
    s.destroyed_flag = &destroyed;
    s.start_routine(s.guarded());
    frames(2);
    EXPECT_EQ(tw::RoutineScheduler::main().size(), 1u);
    tw::SceneManager::main().destroy(o);
    frames(1);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(tw::RoutineScheduler::main().size(), 0u);
    // 700 frames are about 11.7 s, beyond the 10 s wait.
    frames(700);  // past the wait: nothing may resume
}

TEST_F(RoutineTest, a_scene_load_ends_the_routines_of_the_old_scene) {
    bool destroyed = false;
    auto& s = make("A").add<Stepper>();
    s.destroyed_flag = &destroyed;
    s.start_routine(s.guarded());
    tw::SceneManager::main().load(1);
    frames(1);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(tw::SceneManager::main().current_index(), 1);
}

struct Counter : tw::Component {
    int calls = 0;
    void tick() { ++calls; }
    static void describe(tw::TypeBuilder<Counter>& t) { t.handler("tick", &Counter::tick); }
};

TEST_F(RoutineTest, delayed_and_repeating_calls_run_on_time_and_can_be_cancelled) {
    static bool registered = false;
    if (!registered) tw::ComponentRegistry::main().add<Counter>("TestCounter");
    registered = true;
    auto& c = tw::add_component<Counter>(make("A"));
    c.invoke("tick", 0.5);
    frames(29);
    EXPECT_EQ(c.calls, 0);
    frames(1);
    EXPECT_EQ(c.calls, 1);
    // Set at 0.5 s, so the first call falls at frame 90 and the next at frame 120, matching the
    // two counts checked below.
    c.invoke_repeating("tick", 1.0, 0.5);  // at 1.5 s, 2.0 s, 2.5 s …
    frames(60);
    EXPECT_EQ(c.calls, 2);
    frames(30);
    EXPECT_EQ(c.calls, 3);
    c.cancel_invoke("tick");
    frames(120);
    EXPECT_EQ(c.calls, 3);
}

}  // namespace

namespace {
// Starts its routine again from inside the routine itself, as a "restart the sequence" handler does.
struct Restarter : tw::Component {
    int runs = 0;
    Routine run() {
        ++runs;
        co_await tw::wait(0.5);
        if (runs < 3) {
            // The coroutine carries on after this call, so it and its component must survive until
            // the next wait. The new run counts itself as soon as it starts: runs becomes 2 at
            // frame 30 and 3 at frame 60, where restarting stops.
            stop_all_routines();  // the routine running right now is among them
            start_routine(run());
        }
        co_await tw::wait(0.5);
    }
};
}  // namespace

TEST_F(RoutineTest, a_routine_that_stops_its_own_component_routines_ends_safely) {
    auto& r = make("A").add<Restarter>();
    r.start_routine(r.run());
    frames(30);
    EXPECT_EQ(r.runs, 2);
    EXPECT_EQ(tw::RoutineScheduler::main().size(), 1u);  // only the new one is left
    frames(200);
    EXPECT_EQ(r.runs, 3);
    EXPECT_EQ(tw::RoutineScheduler::main().size(), 0u);
}

namespace {
TEST_F(RoutineTest, delayed_calls_due_in_one_frame_run_by_due_time_then_in_order_of_adding) {
    std::vector<std::string> ran;
    auto& queue = tw::InvokeQueue::main();
    // All fall due within the first 1/60 s frame.
    queue.add(nullptr, {}, 0.012, 0, [&] { ran.push_back("late"); });
    queue.add(nullptr, {}, 0.004, 0, [&] { ran.push_back("early"); });
    queue.add(nullptr, {}, 0.008, 0, [&] { ran.push_back("middle 1"); });
    queue.add(nullptr, {}, 0.008, 0, [&] { ran.push_back("middle 2"); });
    frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"early", "middle 1", "middle 2", "late"}));
}

TEST_F(RoutineTest, headless_frames_stay_a_sixtieth_whatever_rate_the_window_aims_for) {
    auto& clock = tw::Clock::main();
    clock.set_target_frame_rate(30);
    frames(60);
    EXPECT_DOUBLE_EQ(clock.delta(), 1.0 / 60);
    EXPECT_DOUBLE_EQ(clock.now(), 1.0);
    // The window waits out what is left of a 1/30 s frame.
    EXPECT_NEAR(clock.time_left_in_frame(0.010), 1.0 / 30 - 0.010, 1e-12);
    // 0.050 s is already longer than a 1/30 s frame, so what is left is held at zero and not
    // negative.
    EXPECT_EQ(clock.time_left_in_frame(0.050), 0.0);
    // Zero is no rate to aim for and falls back to 60.
    clock.set_target_frame_rate(0);
    EXPECT_EQ(clock.target_frame_rate(), 60);
}
}  // namespace
