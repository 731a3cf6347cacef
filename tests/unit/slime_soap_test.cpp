// Soap cutting: the shavings follow a moving finger over soap and stop when
// it rests, leaves the soap or lifts; the bar shows where it was cut.
#include <gtest/gtest.h>

#include "platform/physics/collider3d.h"
#include "slime/plays/soap_bar.h"
#include "slime/plays/soap_raycast.h"
#include "slime_plays_fixture.h"

namespace {

class SoapCutting : public test::PlaysTest {
protected:
    slime::SoapRaycast& play(float threshold) {
        auto& bar = make("Soap_Pink");
        bar.set_position({0, 0, 0.3f});
        auto& box = tw::add_component<tw::BoxCollider>(bar);
        box.size = {3, 2, 1};
        box.tag = "Soap";
        tw::add_component<tw::SpriteRenderer>(bar).sprite = &sprite("Soap_0");
        auto& b = tw::add_component<slime::SoapBar>(bar);
        for (int i = 0; i < 4; ++i) b.states.push_back(&sprite("Soap_" + std::to_string(i)));
        b.strokePerState = 2;
        b.maxMarks = 5;
        auto& tile = make("Tile");
        tile.set_position({0, 3, 0});
        tw::add_component<tw::BoxCollider>(tile).size = {3, 2, 1};
        auto& shavings = make("Shavings");
        auto& e = tw::add_component<tw::ParticleEmitter>(shavings);
        e.rate = 30;
        auto& cutter = tw::add_component<slime::SoapRaycast>(make("Soap_Raycast"));
        cutter.soapParticles = &e;
        cutter.emissionThreshold = threshold;
        wake();
        frames(1);
        bar_ = &b;
        return cutter;
    }
    /// The finger at a world point for one frame; reports whether the shavings emit after it.
    bool frame_at(tw::Vec2 world) {
        finger_at(world);
        frames(1);
        return emitter().is_playing();
    }
    tw::ParticleEmitter& emitter() { return *tw::find("Shavings")->get<tw::ParticleEmitter>(); }
    slime::SoapBar* bar_ = nullptr;
};

TEST_F(SoapCutting, a_resting_finger_stops_the_shavings_and_the_next_fast_move_starts_them_again) {
    auto& cutter = play(10);
    EXPECT_TRUE(frame_at({0, 0}));  // the first stroke measures from (0, 0, 0) on screen
    EXPECT_TRUE(cutter.emitting);
    EXPECT_FALSE(frame_at({0, 0}));
    EXPECT_FALSE(cutter.emitting);
    EXPECT_FALSE(frame_at({0.03f, 0}));  // about 6 px: below the threshold
    EXPECT_TRUE(frame_at({0.2f, 0}));
    EXPECT_TRUE(frame_at({0.4f, 0}));
}

TEST_F(SoapCutting, with_a_threshold_of_zero_every_frame_over_soap_emits) {
    play(0);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(frame_at({0.5f, 0.5f})) << i;
}

TEST_F(SoapCutting, the_shavings_sit_under_the_finger_at_depth_minus_half_whatever_the_soaps_depth) {
    play(10);
    frame_at({0.7f, -0.4f});
    const tw::Vec3 at = tw::find("Shavings")->world_position();
    EXPECT_NEAR(at.x, 0.7f, 0.01f);
    EXPECT_NEAR(at.y, -0.4f, 0.01f);
    EXPECT_FLOAT_EQ(at.z, -0.5f);
}

TEST_F(SoapCutting, sliding_off_the_soap_stops_the_shavings_onto_another_collider_too) {
    play(10);
    EXPECT_TRUE(frame_at({0, 0}));
    EXPECT_TRUE(frame_at({0, 0.5f}));
    EXPECT_FALSE(frame_at({0, 3}));  // the tile is not soap
    EXPECT_FALSE(frame_at({2.5f, 3}));  // nothing at all
}

TEST_F(SoapCutting, lifting_the_finger_anywhere_stops_the_shavings) {
    auto& cutter = play(10);
    EXPECT_TRUE(frame_at({0, 0}));
    EXPECT_TRUE(frame_at({0.5f, 0}));
    finger_up();
    frames(1);
    EXPECT_FALSE(emitter().is_playing());
    EXPECT_FALSE(cutter.emitting);
}

TEST_F(SoapCutting, the_bar_is_carved_deeper_as_the_strokes_add_up_and_shows_grooves_along_them) {
    play(10);
    auto shown = [&] { return tw::find("Soap_Pink")->get<tw::SpriteRenderer>()->sprite->name; };
    EXPECT_EQ(shown(), "Soap_0");
    float x = -1.2f;
    for (int i = 0; i < 30; ++i, x = x > 1.2f ? -1.2f : x + 0.12f) frame_at({x, 0.2f});
    EXPECT_NE(shown(), "Soap_0");
    int grooves = 0;
    for (int i = 0; i < tw::find("Soap_Pink")->child_count(); ++i) grooves += tw::find("Soap_Pink")->child(i)->active_self();
    EXPECT_GT(grooves, 0);
    EXPECT_LE(grooves, 5);
}

TEST_F(SoapCutting, a_fully_carved_bar_is_fresh_again_after_the_finger_lifts) {
    play(10);
    float x = -1.2f;
    for (int i = 0; i < 200 && bar_->state() < 3; ++i, x = x > 1.2f ? -1.2f : x + 0.15f) frame_at({x, 0});
    ASSERT_EQ(bar_->state(), 3);
    finger_up();
    frames(1);
    EXPECT_EQ(bar_->state(), 0);
    EXPECT_EQ(tw::find("Soap_Pink")->get<tw::SpriteRenderer>()->sprite->name, "Soap_0");
}

// A copy's grooves are its own children, never the original's: carving the copy once the original
// is gone must not reach the original's grooves.
TEST_F(SoapCutting, a_copy_of_a_cut_bar_carves_grooves_of_its_own_once_the_original_is_gone) {
    play(0);
    auto grooves = [](const tw::GameObject& o, bool shown_only) {
        int n = 0;
        for (auto& c : o.children())
            if (c->name() == "Carve_Mark" && (!shown_only || c->active_self())) ++n;
        return n;
    };
    // Grooves are counted while the finger is down: a bar carved through is fresh again once it lifts.
    auto stroke = [&] {
        for (float x = -1; x <= 1; x += 0.25f) frame_at({x, 0});
    };
    stroke();
    ASSERT_GT(grooves(bar_->object(), true), 0);
    finger_up();
    frames(1);
    tw::GameObject& copy = tw::SceneManager::main().instantiate(bar_->object(), nullptr);
    copy.set_name("Soap_Copy");
    tw::destroy(bar_->object());
    frames(2);
    ASSERT_EQ(tw::find("Soap_Pink"), nullptr);
    EXPECT_EQ(grooves(copy, false), 5);  // the copied grooves became its own: none made twice
    EXPECT_EQ(grooves(copy, true), 0);   // and it starts fresh
    stroke();
    EXPECT_GT(copy.get<slime::SoapBar>()->carved, 0);
    EXPECT_GT(grooves(copy, true), 0);
    EXPECT_EQ(grooves(copy, false), 5);
}

}  // namespace
