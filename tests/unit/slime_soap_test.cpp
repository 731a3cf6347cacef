// Soap cutting: the shavings follow a moving finger over soap and stop when
// it rests, leaves the soap or lifts; the bar shows where it was cut.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/collider3d.h"
#include "platform/render/camera.h"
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

// A scribble to and fro over the middle of the bar as it is now, one step a frame (world units).
tw::Vec2 scribble_step(const tw::GameObject& bar, int i) {
    const float reach = 1.2f * bar.scale().x, t = static_cast<float>(i % 16) / 15;
    return {bar.world_position().x + reach * (i / 16 % 2 ? 1 - 2 * t : 2 * t - 1), bar.world_position().y};
}

TEST_F(SoapCutting, a_long_scribble_wears_the_bar_down_to_a_stub_that_keeps_its_foot) {
    play(10);
    tw::GameObject& bar = *tw::find("Soap_Pink");
    const float foot = bar.to_world({0, bar_->footY, 0}).y;
    float before = bar.scale().x;
    for (int i = 0; i < 600 && bar_->state() < 3; ++i) {
        frame_at(scribble_step(bar, i));
        EXPECT_LE(bar.scale().x, before + 1e-6f);  // it only ever gets smaller while cut
        before = bar.scale().x;
        EXPECT_NEAR(bar.to_world({0, bar_->footY, 0}).y, foot, 1e-4f);
    }
    ASSERT_EQ(bar_->state(), 3);
    EXPECT_FLOAT_EQ(bar_->wear(), 1);
    EXPECT_NEAR(bar.scale().x, bar_->stubScale, 1e-5f);
    EXPECT_NEAR(bar.scale().y, bar_->stubScale, 1e-5f);
}

// The stub slides off and a fresh bar slides in: on screen it never jumps, it cuts nothing
// meanwhile, and it ends fresh, whole and home.
TEST_F(SoapCutting, a_stub_slides_away_when_the_finger_lifts_and_a_fresh_bar_slides_in) {
    play(10);
    tw::GameObject& bar = *tw::find("Soap_Pink");
    const tw::Vec3 home = bar.position();
    for (int i = 0; i < 600 && bar_->state() < 3; ++i) frame_at(scribble_step(bar, i));
    ASSERT_EQ(bar_->state(), 3);
    finger_up();
    const float half_screen = tw::kScreenWidth / 2 / tw::View::pixels_per_unit();
    auto on_screen = [&](const tw::GameObject& o) { return std::abs(o.world_position().x) < half_screen + 1.6f; };
    tw::Vec3 last = bar.world_position();
    bool left = false;
    for (int frame = 0; frame < 90; ++frame) {
        frames(1);
        const tw::Vec3 now = bar.world_position();
        if (on_screen(bar)) {
            EXPECT_LT(tw::length(now - last), 0.5f) << frame;  // a slide, not a snap
        }
        left = left || !on_screen(bar);
        if (frame == 30) {  // a finger on its way in cuts nothing
            EXPECT_TRUE(bar_->swapping());
            frame_at({bar.world_position().x, 0});
            frame_at({bar.world_position().x + 0.5f, 0});
            finger_up();
            EXPECT_EQ(bar_->carved, 0);
        }
        last = bar.world_position();
    }
    EXPECT_TRUE(left);
    EXPECT_FALSE(bar_->swapping());
    EXPECT_EQ(bar_->state(), 0);
    EXPECT_EQ(bar.get<tw::SpriteRenderer>()->sprite->name, "Soap_0");
    EXPECT_EQ(bar.scale(), (tw::Vec3{1, 1, 1}));
    EXPECT_NEAR(tw::length(bar.position() - home), 0, 1e-4f);
}

// Strokes along the bar's very edge and past it leave their grooves wholly on the top face.
TEST_F(SoapCutting, grooves_stay_on_the_top_face_of_the_bar_wherever_the_finger_cuts) {
    play(0);
    bar_->carveMark = &sprite("Carve", 72, 24);
    bar_->faceMin = {-1.3f, -0.2f};
    bar_->faceMax = {1.3f, 0.9f};
    bar_->markSpacing = 0.3f;
    bar_->strokePerState = 1e6f;  // no wear: the finger's path stays on the bar
    tw::GameObject& bar = *tw::find("Soap_Pink");
    for (float y : {-0.98f, 0.98f})
        for (float x = -1.45f; x <= 1.45f; x += 0.1f) frame_at({x, y});
    for (float y = -0.95f; y <= 0.95f; y += 0.1f) frame_at({1.45f, y});
    int checked = 0;
    for (int i = 0; i < bar.child_count(); ++i) {
        const tw::GameObject& mark = *bar.child(i);
        if (!mark.active_self()) continue;
        ++checked;
        const float sink = bar_->faceSinkPerState * static_cast<float>(bar_->state());
        for (tw::Vec2 corner : {tw::Vec2{-0.36f, -0.12f}, {0.36f, -0.12f}, {-0.36f, 0.12f}, {0.36f, 0.12f}}) {
            const tw::Vec3 p = bar.to_local(mark.to_world({corner.x, corner.y, 0}));
            EXPECT_GE(p.x, bar_->faceMin.x - 1e-4f) << i;
            EXPECT_LE(p.x, bar_->faceMax.x + 1e-4f) << i;
            EXPECT_GE(p.y, bar_->faceMin.y - sink - 1e-4f) << i;
            EXPECT_LE(p.y, bar_->faceMax.y - sink + 1e-4f) << i;
        }
    }
    EXPECT_GT(checked, 3);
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
