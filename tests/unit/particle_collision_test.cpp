// Particles that hit the play area's floor, its walls or a collider are
// reported to the components of the emitter's object in their own step of
// the frame, after the frame callbacks.
#include <gtest/gtest.h>

#include <vector>

#include "fixture.h"
#include "platform/api.h"
#include "slime/plays/particle_sound.h"

namespace {

// Both pointers are borrowed from the fixture and used without a null check, so a test must set
// them before the first frame runs update.
struct HitRecorder : tw::Component {
    std::vector<tw::ParticleCollision>* hits = nullptr;
    std::vector<std::string>* order = nullptr;
    void update() override { order->push_back("update"); }
    void on_particle_collision(const tw::ParticleCollision& hit) override {
        hits->push_back(hit);
        order->push_back("hit");
    }
    static void describe(tw::TypeBuilder<HitRecorder>&) {}
};

class ParticleCollisions : public test::EngineTest {
protected:
    // With rate 0 the burst is the sole source of particles, so a test can expect exactly five. No
    // spread sends them all the same way. The direction is an angle in degrees: -90 falls to the
    // floor, 0 flies right towards a wall or collider.
    tw::ParticleEmitter& emitter(tw::GameObject& o, float direction) {
        auto& e = tw::add_component<tw::ParticleEmitter>(o);
        e.burst = 5;
        e.rate = 0;
        e.speed = 4;
        e.spread = 0;
        e.direction = direction;
        e.lifetime = 5;
        return e;
    }
    // The recorders write into these fixture members. gtest builds a new fixture for each test, so
    // both lists start empty.
    std::vector<tw::ParticleCollision> hits;
    std::vector<std::string> order;
};

TEST_F(ParticleCollisions, particles_falling_through_the_floor_are_reported_once_each_after_the_frame_walk) {
    auto& o = make("Shavings");
    auto& e = emitter(o, -90);
    e.floor_y = -1;
    auto& rec = o.add<HitRecorder>();
    rec.hits = &hits;
    rec.order = &order;
    wake();
    frames(1);
    e.play();
    frames(30);
    ASSERT_EQ(hits.size(), 5u);
    for (auto& h : hits) {
        EXPECT_EQ(h.other, nullptr);
        // The reported point is where the particle had got to, already past the floor, not a point
        // set back onto it.
        EXPECT_LT(h.point.y, -1);
    }
    EXPECT_TRUE(e.particles().empty());
    // Every report follows the walk of its frame: an update never comes between a frame's reports.
    const auto first = std::find(order.begin(), order.end(), "hit");
    // Five hits were asserted above, so first is a real entry; this check makes stepping back one
    // from it valid.
    ASSERT_NE(first, order.begin());
    EXPECT_EQ(*(first - 1), "update");
    // A particle is gone once it has hit, so more frames must add no second report.
    frames(30);
    EXPECT_EQ(hits.size(), 5u);
}

TEST_F(ParticleCollisions, walls_stop_particles_at_the_sides_of_the_play_area) {
    auto& o = make("Puff");
    auto& e = emitter(o, 0);
    e.wall_right = 1;
    auto& rec = o.add<HitRecorder>();
    rec.hits = &hits;
    rec.order = &order;
    wake();
    frames(1);
    e.play();
    frames(30);
    ASSERT_EQ(hits.size(), 5u);
    EXPECT_GT(hits[0].point.x, 1);
}

TEST_F(ParticleCollisions, a_particle_that_reaches_a_collider_names_the_colliders_object) {
    auto& o = make("Puff");
    auto& e = emitter(o, 0);
    e.collide_with_colliders = true;
    tw::add_component<tw::CircleCollider2D>(o).radius = 0.2f;  // its own collider does not count
    auto& rec = o.add<HitRecorder>();
    rec.hits = &hits;
    rec.order = &order;
    auto& soap = make("Soap");
    soap.set_position({2, 0, 0});
    tw::add_component<tw::BoxCollider2D>(soap).size = {0.5f, 2};
    wake();
    frames(1);
    e.play();
    frames(60);
    ASSERT_EQ(hits.size(), 5u);
    EXPECT_EQ(hits[0].other, &soap);
    // The box is 0.5 wide around x = 2, so its near side lies at 2 - 0.25 = 1.75.
    EXPECT_NEAR(hits[0].point.x, 1.75, 0.1);
}

TEST_F(ParticleCollisions, a_particle_sound_plays_one_of_its_sounds_when_a_particle_hits) {
    const tw::AudioClip clip{"Pop", "Audio/Pop", {}, 5};
    std::vector<tw::AudioSource*> sounds;
    for (int i = 0; i < 3; ++i) {
        auto& s = tw::add_component<tw::AudioSource>(make("Pop" + std::to_string(i)));
        s.clip = &clip;
        sounds.push_back(&s);
    }
    auto& o = make("Puff");
    auto& e = emitter(o, -90);
    // Replaces the helper's five: one particle gives one hit, so exactly one sound may start.
    e.burst = 1;
    e.floor_y = -0.5f;
    tw::add_component<slime::ParticleSound>(o).collisionSounds = sounds;
    wake();
    frames(1);
    e.play();
    // Counted before any frame follows play, so no particle has hit yet.
    int before = 0;
    for (auto* s : sounds) before += s->is_playing();
    frames(20);
    int after = 0;
    for (auto* s : sounds) after += s->is_playing();
    EXPECT_EQ(before, 0);
    EXPECT_EQ(after, 1);
}

}  // namespace
