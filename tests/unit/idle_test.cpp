// The engine knows what the next frame has to do, so that the window can sleep
// while nothing moves: routines, delayed calls, tweens, busy components and
// held pointers are due; a still screen is not.
#include <functional>
#include <limits>

#include "fixture.h"
#include "platform/api.h"
#include "platform/fx/particles.h"
#include "platform/input/input.h"

namespace {

// Asks the engine how many seconds remain until something is due and compares the answer for
// still, busy and waiting scenes. Zero means the next frame is needed, a positive number is a time
// to sleep, and infinity means nothing is pending. `settle` builds a scene and runs one frame
// before the question is asked, so the expected times count from 1/60 s.
constexpr double kNever = std::numeric_limits<double>::infinity();

// Waits once and then ends. `seconds` is read when the routine runs, so tests set it before the
// first frame; `woke` may stay null, and otherwise must point to a bool that outlives the wait.
struct Waiter : tw::Component {
    double seconds = 2;
    bool* woke = nullptr;
    tw::Routine run() {
        co_await tw::wait(seconds);
        if (woke) *woke = true;
    }
    void start() override { start_routine(run()); }
};

// Does not override `idle`, so its update alone has to keep the frames going.
struct Spinner : tw::Component {
    void update() override { object().set_position(object().position() + tw::Vec3{0.01f, 0, 0}); }
};

// Has an update like Spinner but reports itself idle, which sets the two cases apart.
struct Resting : tw::Component {
    void update() override {}
    bool idle() const override { return true; }
};

class IdleTest : public test::EngineTest {
protected:
    void TearDown() override {
        // Input is shared between tests, so a pointer left down by the busy case would keep the
        // following scenes awake.
        tw::Input::main().pointer_up(0);
        tw::Input::main().begin_frame();
        tw::Input::main().begin_frame();
        test::EngineTest::TearDown();
    }
    double due() { return tw::Engine::main().seconds_until_due(); }
    /// A still sprite plus what `add` puts on it, woken and started.
    tw::GameObject& settle(const std::function<void(tw::GameObject&)>& add = {}) {
        tw::GameObject& o = make("Thing");
        o.add<tw::SpriteRenderer>();
        // Calling an empty std::function throws, and the default argument is an empty one.
        if (add) add(o);
        wake();
        frames(1);
        return o;
    }
};

TEST_F(IdleTest, a_still_scene_has_nothing_due_ever) {
    settle();
    EXPECT_EQ(due(), kNever);
}

TEST_F(IdleTest, a_component_that_says_it_rests_does_not_keep_the_frames_going) {
    settle([](tw::GameObject& o) { o.add<Resting>(); });
    EXPECT_EQ(due(), kNever);
}

struct Busy {
    const char* what;
    std::function<void(tw::GameObject&)> add;
};

class IdleBusyTest : public IdleTest, public ::testing::WithParamInterface<Busy> {};

TEST_P(IdleBusyTest, what_moves_or_acts_every_frame_needs_the_next_frame) {
    settle(GetParam().add);
    EXPECT_EQ(due(), 0) << GetParam().what;
}

// The pointer case leaves its object alone: the held pointer by itself must ask for frames. A wait
// of 0 seconds stands for a routine due in the very next frame.
INSTANTIATE_TEST_SUITE_P(
    Everything, IdleBusyTest,
    ::testing::Values(Busy{"a tween", [](tw::GameObject& o) { tw::tweens().move_local_x(o, 3, 1.0f); }},
                      Busy{"a component with its own update", [](tw::GameObject& o) { o.add<Spinner>(); }},
                      Busy{"a playing particle emitter",
                           [](tw::GameObject& o) { o.add<tw::ParticleEmitter>().play_on_awake = true; }},
                      Busy{"a pointer held down", [](tw::GameObject&) { tw::Input::main().pointer_down(0, {10, 10}); }},
                      Busy{"a routine waiting for the next frame",
                           [](tw::GameObject& o) { o.add<Waiter>().seconds = 0; }}));

TEST_F(IdleTest, a_waiting_routine_or_a_delayed_call_is_due_when_its_time_comes) {
    settle([](tw::GameObject& o) {
        o.add<Waiter>().seconds = 2;  // starts in the first frame, at 1/60 s
        o.get<tw::SpriteRenderer>()->invoke_after(0.5, [] {});
    });
    // The delayed call was made before the first frame, so one frame of its 0.5 s has passed,
    // leaving about 0.483.
    EXPECT_NEAR(due(), 0.5 - 1.0 / 60, 1e-6);
    frames(30);  // the delayed call has run
    // After 31 frames the clock shows 31/60 s. The routine started at 1/60 and is due at 2 + 1/60,
    // which leaves 1.5.
    EXPECT_NEAR(due(), 1.5, 1e-6);
}

TEST_F(IdleTest, time_asleep_counts_as_game_time_and_the_routine_wakes_in_the_next_frame) {
    bool woke = false;
    settle([&](tw::GameObject& o) {
        auto& w = o.add<Waiter>();
        w.seconds = 3;
        w.woke = &woke;
    });
    // Skipping moves the time on but runs no routine; the frame after it does that.
    tw::Engine::main().skip_idle(due());
    EXPECT_FALSE(woke);
    frames(1);
    EXPECT_TRUE(woke);
    EXPECT_EQ(due(), kNever);
}

TEST_F(IdleTest, a_stopped_emitter_is_due_until_its_last_particle_has_gone) {
    auto& emitter = settle([](tw::GameObject& o) {
                        auto& e = o.add<tw::ParticleEmitter>();
                        e.burst = 5;
                        e.rate = 0;
                        e.lifetime = 0.5f;
                    }).get<tw::ParticleEmitter>()[0];
    // Starting and stopping at once leaves the burst of five in the air with no new particles to
    // follow.
    emitter.play();
    emitter.stop();
    EXPECT_EQ(due(), 0);
    // Forty frames last about 0.67 s, longer than the particles' 0.5 s.
    frames(40);
    EXPECT_EQ(due(), kNever);
}

}  // namespace
