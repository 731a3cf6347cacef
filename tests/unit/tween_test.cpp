/*
 * Checks the easing curves as plain functions, then the tweens that apply them to objects over
 * simulated frames. A tween test starts a tween through the shared Tweens instance, steps time
 * with frames() and reads the object's position or scale back. The frame counts rest on 60 frames
 * to the second, so a tween of 0.3 s takes 18 frames. Several tests also run frames past the end,
 * to show that a finished tween neither moves the object nor completes again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fixture.h"
#include "platform/tween/easing.h"

namespace {

using tw::Ease;

struct EaseCase {
    Ease ease;
    float t, expected;
};

TEST(Easing, curves_pass_through_known_points) {
    // The values follow from the curve formulas: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and
    // InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125.
    const EaseCase cases[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::OutCubic, 0.5f, 0.875f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 1.0f, 1.0f},    {Ease::OutBack, 1.0f, 1.0f},    {Ease::OutSine, 1.0f, 1.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(tw::ease(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease);
}

TEST(Easing, back_overshoots_past_the_target_before_settling) {
    float peak = 0;
    // Samples the curve in steps of 0.01, as the overshoot lies somewhere inside the range and not
    // at either end.
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, tw::ease(Ease::OutBack, i / 100.0f));
    EXPECT_GT(peak, 1.05f);
}

TEST(Easing, every_curve_starts_at_zero_and_ends_at_one) {
    // Relies on the enum values running from 0 without gaps and on InOutBounce being the last of
    // them.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(tw::ease(static_cast<Ease>(e), 0), 0, 1e-3f) << e;
        EXPECT_NEAR(tw::ease(static_cast<Ease>(e), 1), 1, 1e-3f) << e;
    }
}

TEST(Easing, names_in_scene_files_map_to_curves) {
    EXPECT_EQ(tw::ease_from_name("outBounce"), Ease::OutBounce);
    EXPECT_EQ(tw::ease_from_name("linear"), Ease::Linear);
    // An unknown name gives an empty optional, so a caller can tell a misspelt curve from a real
    // one.
    EXPECT_FALSE(tw::ease_from_name("wobbly").has_value());
}

class TweenTest : public test::EngineTest {
protected:
    tw::Tweens& tweens() { return tw::Tweens::main(); }
};

TEST_F(TweenTest, a_move_reaches_its_absolute_target_on_time_and_stays) {
    auto& o = make("A");
    o.set_position({5, 5, 0});
    tweens().move_local(o, {1, 2, 0}, 0.3f).ease(Ease::Linear);
    frames(9);
    EXPECT_NEAR(o.position().x, 3, 1e-4f);  // half-way
    frames(9);
    // Exact equality: the last step must land on the target itself, without leftover rounding from
    // the interpolation.
    EXPECT_EQ(o.position(), (tw::Vec3{1, 2, 0}));
    frames(10);
    EXPECT_EQ(o.position(), (tw::Vec3{1, 2, 0}));
    EXPECT_EQ(tweens().size(), 0u);
}

TEST_F(TweenTest, a_local_x_tween_leaves_y_alone) {
    auto& o = make("A");
    o.set_position({0, 7, 0});
    tweens().move_local_x(o, 0.88f, 0.3f).ease(Ease::Linear);
    frames(20);
    EXPECT_NEAR(o.position().x, 0.88f, 1e-5f);
    EXPECT_EQ(o.position().y, 7);
}

TEST_F(TweenTest, yoyo_loops_pulse_and_end_at_the_start_then_complete_once) {
    auto& o = make("Bar");
    int completions = 0;
    // Ten passes of 18 frames make 180. An even number of yoyo passes ends on the starting scale
    // of 1, so reading 1.5 later shows that the action runs after the tween's last write.
    tweens().scale(o, {1.55f, 1.55f, 1}, 0.3f).loops(10, tw::LoopKind::Yoyo).on_complete([&] {
        ++completions;
        o.set_scale({1.5f, 1.5f, 1.5f});
    });
    frames(18);
    EXPECT_NEAR(o.scale().x, 1.55f, 1e-4f);  // first pass grows
    frames(18);
    EXPECT_NEAR(o.scale().x, 1.0f, 1e-4f);   // second shrinks back
    // Stops at frame 179, one short of the end. The two frames that follow leave one to spare for
    // rounding in the summed time.
    frames(180 - 36 - 1);
    EXPECT_EQ(completions, 0);
    frames(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(o.scale().x, 1.5f);
    frames(60);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, restart_loops_jump_back_to_the_start_each_pass) {
    auto& o = make("A");
    tweens().move_local_x(o, 1, 0.5f).ease(Ease::Linear).loops(3, tw::LoopKind::Restart);
    frames(33);  // 0.55 s: a tenth into the second pass
    EXPECT_NEAR(o.position().x, 0.1f, 1e-3f);
}

TEST_F(TweenTest, the_tween_started_later_wins_on_a_shared_property) {
    auto& o = make("Body");
    tweens().scale(o, {3, 3, 3}, 1.0f).ease(Ease::Linear);
    frames(6);
    tweens().scale(o, {0.5f, 0.5f, 0.5f}, 0.3f).ease(Ease::Linear);
    // At frame 24 the first tween alone would give 1 + 2 * 0.4 = 1.8, so reading 0.5 shows that
    // the later tween writes last.
    frames(18);
    EXPECT_NEAR(o.scale().x, 0.5f, 1e-4f);  // the later one finished and held the value
    frames(60);
    EXPECT_NEAR(o.scale().x, 3.0f, 1e-4f);  // then the earlier one, still running, ends at its own target
}

TEST_F(TweenTest, a_tween_on_a_removed_object_ends_quietly_without_completing) {
    auto& o = make("A");
    bool completed = false;
    tweens().move_local(o, {1, 1, 0}, 1.0f).on_complete([&] { completed = true; });
    frames(5);
    tw::SceneManager::main().destroy(o);
    // Runs twice the tween's full length, so a completion that was merely delayed would show up.
    frames(120);
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens().size(), 0u);
}

TEST_F(TweenTest, a_completion_action_may_start_the_next_tween) {
    auto& o = make("A");
    // The action adds a tween while the finished one is still being handled, so the running set
    // must allow additions at that point. Each move takes 6 frames, and 20 cover both.
    tweens().move_local_x(o, 1, 0.1f).on_complete([&] { tweens().move_local_x(o, 2, 0.1f).ease(Ease::Linear); });
    frames(20);
    EXPECT_NEAR(o.position().x, 2, 1e-4f);
}

struct Starter : tw::Component {
    int* finished = nullptr;
    /// Moves another object and counts the arrival on itself.
    void move(tw::GameObject& other) {
        // Passing *this ties the action to this component's life. The lambda holds a raw this,
        // which would dangle if the action ran after the component was destroyed.
        tw::Tweens::main().move_local(other, {1, 0, 0}, 0.5f).on_complete(*this, [this] { ++*finished; });
    }
    static void describe(tw::TypeBuilder<Starter>&) {}
};

TEST_F(TweenTest, a_completion_goes_with_the_component_that_set_it_while_the_tween_runs_on) {
    // The registry outlives a single test, so the flag keeps the type from being registered again
    // if this body runs twice in one process.
    static bool registered = false;
    if (!registered) tw::ComponentRegistry::main().add<Starter>("TweenStarter");
    registered = true;
    int finished = 0;
    auto& mover = make("Mover");
    auto& starter = tw::add_component<Starter>(mover);
    starter.finished = &finished;
    auto& box = make("Box");
    starter.move(box);
    frames(5);
    // Destroyed 5 frames into a 30-frame move, so both the arrival and the dropped action fall
    // after the removal.
    tw::SceneManager::main().destroy(mover);
    frames(60);
    EXPECT_EQ(box.position(), (tw::Vec3{1, 0, 0}));  // the move itself belongs to the box
    EXPECT_EQ(finished, 0);                         // the action would run on a removed component
}

TEST_F(TweenTest, a_second_completion_action_replaces_the_first) {
    auto& o = make("A");
    int first = 0, second = 0;
    tweens().move_local_x(o, 1, 0.1f).on_complete([&] { ++first; }).on_complete([&] { ++second; });
    frames(10);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

}  // namespace
