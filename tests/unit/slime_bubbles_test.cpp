// Soap bubbles: the emitter's rate and line, each bubble's start, sway, burst and removal.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "slime/plays/soap_bubble.h"
#include "slime/plays/soap_bubbles_gun.h"
#include "slime_plays_fixture.h"

namespace {

// Sets up a bubble emitter and checks when it shoots, where and how large bubbles start, how they
// move, and how they burst or expire. Bubbles are made as children of the emitter, so the tests
// count and reach them through root_, which gun() sets. A bubble takes its start in the frame
// after its shot, hence the extra frame before its start values are read. Tests that follow a
// single bubble disable the emitter once it has been shot.
class SoapBubbles : public test::PlaysTest {
protected:
    /// An emitter at (gun_x, -4) with an inactive bubble template beside it.
    slime::SoapBubblesGun& gun(float rate, float lifetime = 1000, float gun_x = 0) {
        auto& tmpl = make("Bubble_Template");
        auto& b = tw::add_component<slime::SoapBubble>(tmpl);
        b.upSpeed = 1;
        b.upSpeedFork = 0.3f;
        b.sideMagnitude = 0.4f;
        b.sideFrequency = 2;
        // The default of 1000 s outlasts the longest run here, about 14000 frames or 233 s, so
        // bubbles expire only in the test that asks for a short life.
        b.lifetime = lifetime;
        tw::add_component<tw::SpriteRenderer>(tmpl).sprite = &sprite("Bubble");
        tw::add_component<tw::CircleCollider2D>(tmpl).radius = 0.5f;
        tw::add_component<tw::ParticleEmitter>(tmpl.add_child("Puff")).burst = 6;
        // The template stays inactive and outside the emitter, so it is never counted as a bubble.
        tmpl.set_active(false);
        auto& root = make("Soap_Bubbles");
        root_ = &root;
        root.set_position({gun_x, -4, 0});
        auto& g = tw::add_component<slime::SoapBubblesGun>(root);
        g.soapBubbleTemplate = &tmpl;
        g.rate = rate;
        for (int i = 0; i < 4; ++i) g.popSounds.push_back(&sound("Pop" + std::to_string(i)));
        // No frame is run here: the emitter's first frame falls to the tests, which count it.
        wake();
        return g;
    }
    int bubbles() { return root_->child_count(); }
    tw::GameObject& bubble(int i) { return *root_->child(i); }
    tw::GameObject* root_ = nullptr;
    /// Frames until the emitter's next shot (the frame of the shot included).
    int frames_to_next_shot(int limit) {
        // A shot is seen as a growing child count, so a bubble removed in the same frame would
        // hide it.
        const int before = bubbles();
        for (int n = 1; n <= limit; ++n) {
            frames(1);
            if (bubbles() > before) return n;
        }
        // Callers that ignore the result must allow enough frames for a shot to come.
        return -1;
    }
    int pops_playing() {
        int n = 0;
        for (int i = 0; i < 4; ++i) n += tw::find("Pop" + std::to_string(i))->get<tw::AudioSource>()->is_playing();
        return n;
    }
};

TEST_F(SoapBubbles, a_rate_of_zero_shoots_one_bubble_every_hundred_seconds) {
    gun(0);
    // The first frame starts the emitter; 100 s of frames gather the time, the next one shoots.
    const int first = frames_to_next_shot(7000);
    EXPECT_GE(first, 6000);
    EXPECT_LE(first, 6003);
    // This interval has no starting frame in it, so its upper bound is one lower than the first.
    // The remaining slack is for rounding in the summed frame times.
    const int second = frames_to_next_shot(7000);
    EXPECT_GE(second, 6000);
    EXPECT_LE(second, 6002);
}

TEST_F(SoapBubbles, a_rate_of_two_shoots_after_half_a_second_gathered_from_the_frame_after_the_shot) {
    gun(2);
    // The first shot is left out because its wait includes the emitter's starting frame.
    frames_to_next_shot(100);
    // 30 frames gather 0.5 s; the 31st shoots without counting its own time.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(frames_to_next_shot(100), 31) << "interval " << i;
}

TEST_F(SoapBubbles, bubbles_start_on_the_eight_whole_x_from_minus_four_to_three_at_the_emitters_height_whatever_its_x) {
    auto& g = gun(60, 1000, 7.5f);
    frames(2000);
    g.enabled = false;
    frames(1);  // the last shot starts
    // At rate 60 one frame gathers the time and the next shoots, which makes about 1000 bubbles in
    // 2000 frames.
    ASSERT_GT(bubbles(), 900);
    std::set<int> seen;
    for (int i = 0; i < bubbles(); ++i) {
        const auto& b = *bubble(i).get<slime::SoapBubble>();
        // Whole values are checked first, so the cast to int below cannot hide a fraction.
        ASSERT_EQ(b.initialPos.x, std::round(b.initialPos.x));
        seen.insert(static_cast<int>(b.initialPos.x));
        EXPECT_FLOAT_EQ(b.initialPos.y, -4);
    }
    // An emitter at x 7.5 must not shift the range, and with over 900 bubbles a missing value
    // would hardly be chance.
    EXPECT_EQ(seen, (std::set<int>{-4, -3, -2, -1, 0, 1, 2, 3}));
}

TEST_F(SoapBubbles, every_bubble_takes_one_scale_between_0_3_and_1_on_all_three_axes) {
    gun(60);
    frames(600);
    // The limits start at the wrong ends, so a run without bubbles would fail the last two checks.
    float lo = 1, hi = 0;
    for (int i = 0; i < bubbles(); ++i) {
        const tw::Vec3 s = bubble(i).scale();
        ASSERT_EQ(s.x, s.y);
        ASSERT_EQ(s.x, s.z);
        lo = std::min(lo, s.x);
        hi = std::max(hi, s.x);
    }
    EXPECT_GE(lo, 0.3f);
    EXPECT_LE(hi, 1.0f);
    EXPECT_LT(lo, 0.35f);
    EXPECT_GT(hi, 0.95f);
}

TEST_F(SoapBubbles, a_bubble_rises_at_its_speed_and_sways_on_the_shared_game_clock) {
    gun(60);
    frames_to_next_shot(10);
    frames(1);  // the bubble's start
    auto& b = *bubble(0).get<slime::SoapBubble>();
    const float y0 = bubble(0).world_position().y;
    frames(60);
    // Sixty frames are one second, so the rise equals the speed. It is read from the bubble
    // itself, not taken to be the template's 1.
    EXPECT_NEAR(bubble(0).world_position().y, y0 + b.upSpeed, 1e-3);
    const float t = static_cast<float>(tw::clock().now());
    // The sway depends on the game clock and not on the bubble's age, and it swings about the
    // starting x.
    EXPECT_NEAR(bubble(0).world_position().x, b.initialPos.x + b.sideMagnitude * std::sin(t * b.sideFrequency), 1e-4);
}

TEST_F(SoapBubbles, a_tapped_bubble_vanishes_plays_one_pop_cannot_be_tapped_again_and_goes_three_seconds_later) {
    gun(60, 1000);
    frames_to_next_shot(10);
    root_->get<slime::SoapBubblesGun>()->enabled = false;  // no more shots
    frames(1);
    tw::GameObject& b = bubble(0);
    // Speed and sway are cleared so that the bubble stays under the finger for both taps.
    b.get<slime::SoapBubble>()->upSpeed = 0;
    b.get<slime::SoapBubble>()->sideMagnitude = 0;
    frames(1);
    tap(b.world_position().xy());
    EXPECT_FALSE(b.get<tw::SpriteRenderer>()->enabled);
    EXPECT_FALSE(b.get<tw::CircleCollider2D>()->enabled);
    // Either sign of the puff will do, since the emitter may have stopped while its particles are
    // still alive.
    EXPECT_TRUE(b.child(0)->get<tw::ParticleEmitter>()->is_playing() ||
                !b.child(0)->get<tw::ParticleEmitter>()->particles().empty());
    EXPECT_EQ(pops_playing(), 1);
    // Silencing the first pop lets a wrongly played second one show up.
    for (int i = 0; i < 4; ++i) tw::find("Pop" + std::to_string(i))->get<tw::AudioSource>()->stop();
    tap(b.world_position().xy());
    EXPECT_EQ(pops_playing(), 0);
    // The burst was at the first tap's down; three frames of taps have passed since.
    frames(3 * 60 - 4);
    // With the 3 frames of taps this is frame 179 after the burst; the next one completes 180, or
    // three seconds.
    EXPECT_EQ(bubbles(), 1);
    frames(1);
    EXPECT_EQ(bubbles(), 0);
}

TEST_F(SoapBubbles, an_untapped_bubble_goes_in_the_frame_its_life_reaches_its_lifetime) {
    gun(60, 0.5f);
    frames_to_next_shot(10);
    root_->get<slime::SoapBubblesGun>()->enabled = false;
    tw::GameObject& b = bubble(0);
    auto& bubble_part = *b.get<slime::SoapBubble>();
    int lived = 0;
    while (bubbles() == 1 && lived < 100) {
        frames(1);
        ++lived;
        // The bubble's own fields may be read only while it exists, as bubble_part refers to
        // nothing once it is removed.
        if (bubbles() == 1) {
            ASSERT_LT(bubble_part.life, bubble_part.lifetime);
        }
    }
    // A life of 0.5 s is 30 frames, counted from the frame after the shot.
    EXPECT_EQ(lived, 30);
}

TEST_F(SoapBubbles, a_hidden_emitter_counts_nothing_and_its_bubbles_stand_still) {
    auto& g = gun(2);
    frames_to_next_shot(100);
    frames(10);
    const float time = g.time;
    const float y = bubble(0).world_position().y;
    g.object().set_active(false);
    frames(120);
    // The 120 hidden frames would be enough for several shots at rate 2. The gathered time is kept
    // as it was, neither raised nor reset.
    EXPECT_EQ(g.time, time);
    EXPECT_EQ(bubble(0).world_position().y, y);
    EXPECT_EQ(bubbles(), 1);
}

}  // namespace
