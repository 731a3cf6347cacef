/*
 * Simulates particles and reports what they hit. While playing, an update turns elapsed time into
 * births; it then ages and moves the live particles, tests them against bounds and colliders, and
 * removes the dead. Hits are stored on the emitter, which enters itself in a list that emitters
 * share. Later deliver_collisions walks that list, calls the components of each owner and empties
 * it, so it has to run after the updates that gather the hits.
 */
#include "particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "../core/random.h"
#include "../input/collider.h"
#include "../render/sprite_renderer.h"
#include "../scene/scene.h"
#include "../scene/object.h"
#include "../time/clock.h"
#include "../ui/image.h"

namespace tw {

void ParticleEmitter::describe(TypeBuilder<ParticleEmitter>& t) {
    t.field("sprite", &ParticleEmitter::sprite, "particle picture")
        .field("color", &ParticleEmitter::color, "colour at birth")
        .field("end_color", &ParticleEmitter::end_color, "colour at the end of life")
        .field("rate", &ParticleEmitter::rate, "particles per second while playing")
        .field("burst", &ParticleEmitter::burst, "particles born at once on play")
        .field("lifetime", &ParticleEmitter::lifetime, "seconds")
        .field("speed", &ParticleEmitter::speed, "world units per second")
        .field("spread", &ParticleEmitter::spread, "degrees around the direction")
        .field("direction", &ParticleEmitter::direction, "degrees; 90 = up")
        .field("gravity", &ParticleEmitter::gravity, "downward pull")
        .field("start_size", &ParticleEmitter::start_size, "world units")
        .field("end_size", &ParticleEmitter::end_size, "world units")
        .field("duration", &ParticleEmitter::duration, "seconds of emission per play; 0 = until stopped")
        .field("play_on_awake", &ParticleEmitter::play_on_awake, "plays when the scene starts")
        .field("world_space", &ParticleEmitter::world_space, "particles stay where born")
        .field("max_particles", &ParticleEmitter::max_particles, "cap on live particles")
        .field("sorting_order", &ParticleEmitter::sorting_order, "150 by default")
        .field("floor_y", &ParticleEmitter::floor_y, "world y below which a particle collides")
        .field("wall_left", &ParticleEmitter::wall_left, "world x left of which a particle collides")
        .field("wall_right", &ParticleEmitter::wall_right, "world x right of which a particle collides")
        .field("collide_with_colliders", &ParticleEmitter::collide_with_colliders,
               "particles collide with the scene's 2D colliders");
}

void ParticleEmitter::awake() {
    // A negative cap is raised to 0 first, as the cast to an unsigned size would make it enormous.
    play_.particles.reserve(static_cast<std::size_t>(std::max(0, max_particles)));
    hits_.reserve(static_cast<std::size_t>(std::max(0, max_particles)));
    if (play_on_awake) play();
}

// Playing again restarts the emission time but keeps live particles, so a new burst adds to them
// up to the cap.
void ParticleEmitter::play() {
    play_.playing = true;
    play_.played_for = 0;
    play_.emit_debt = 0;
    for (int i = 0; i < burst; ++i) emit();
}

void ParticleEmitter::stop() { play_.playing = false; }

void ParticleEmitter::emit() {
    // At the cap the birth is dropped, not postponed.
    if (static_cast<int>(play_.particles.size()) >= max_particles) return;
    const auto unit = [](std::minstd_rand& g) { return uniform_real(g, -0.5f, 0.5f); };
    // The draw lies within half a unit of zero, so direction 90 with spread 30 gives angles from
    // 75 to 105 degrees.
    const float deg = direction + unit(random_) * spread;
    const float rad = deg * std::numbers::pi_v<float> / 180.0f;
    // Speed varies from 0.75 to 1.25 times the set value; life below varies from 0.8 to 1.2 times.
    const float v = speed * (0.75f + 0.5f * (unit(random_) + 0.5f));
    Particle p;
    p.position = world_space ? object().world_position() : Vec3{};
    p.velocity = {std::cos(rad) * v, std::sin(rad) * v, 0};
    p.life = lifetime * (0.8f + 0.4f * (unit(random_) + 0.5f));
    p.size = start_size;
    p.spin = unit(random_) * 180;
    play_.particles.push_back(p);
}

void ParticleEmitter::update() {
    const float dt = static_cast<float>(Clock::main().delta());
    if (play_.playing) {
        play_.played_for += dt;
        // The fraction of a particle is carried between frames: rate 20 at 1/60 s adds a third, so
        // one is born about every third frame.
        play_.emit_debt += rate * dt;
        while (play_.emit_debt >= 1) {
            emit();
            // The debt is paid even when the cap refused the birth; otherwise the loop would never
            // end at a full emitter.
            play_.emit_debt -= 1;
        }
        if (duration > 0 && play_.played_for >= duration) play_.playing = false;
    }
    for (auto& p : play_.particles) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.angle += p.spin * dt;
        // Clamped so that size stops at end_size: from 0.25 to 0.1, half a life gives 0.175.
        const float t = std::min(1.0f, p.age / p.life);
        p.size = start_size + (end_size - start_size) * t;
        GameObject* other = nullptr;
        if (collides(p, other)) {
            record_hit(p.position, other);
            // Ending the life here lets the erase below remove the particle in this same frame, so
            // it reports one hit at most.
            p.age = p.life;
        }
    }
    std::erase_if(play_.particles, [](const Particle& p) { return p.age >= p.life; });
}

namespace {
// Emitters with collisions waiting for this frame's delivery step.
std::vector<Handle<ParticleEmitter>>& emitters_with_hits() {
    static std::vector<Handle<ParticleEmitter>> list = [] {
        std::vector<Handle<ParticleEmitter>> l;
        l.reserve(64);
        return l;
    }();
    return list;
}
}  // namespace

bool ParticleEmitter::collides(const Particle& p, GameObject*& other) const {
    // Bounds come first and leave `other` null, even if a collider lies at the same point.
    if (p.position.y < floor_y || p.position.x < wall_left || p.position.x > wall_right) return true;
    if (!collide_with_colliders) return false;
    // The first match in component order wins. The whole list is walked for each particle tested,
    // so the cost grows with both counts.
    for (Component* c : SceneManager::main().components()) {
        auto* collider = dynamic_cast<Collider2D*>(c);
        if (!collider || !collider->enabled || &collider->object() == &object()) continue;
        if (!collider->object().active_in_hierarchy() || !collider->contains(p.position.xy())) continue;
        other = &collider->object();
        return true;
    }
    return false;
}

void ParticleEmitter::record_hit(Vec3 point, GameObject* other) {
    // Only the first hit enters the emitter in the list. This test must come before the push
    // below, or the emitter would never be listed.
    if (hits_.empty()) emitters_with_hits().push_back(this);
    hits_.push_back({point, other});
}

void ParticleEmitter::deliver_collisions() {
    auto& list = emitters_with_hits();
    // A handler may make its emitter collide again only in a later frame, so the list is stable here.
    for (std::size_t e = 0; e < list.size(); ++e) {
        ParticleEmitter* emitter = list[e].get();
        // The list holds handles, so an emitter that is gone reads as null and is skipped.
        if (!emitter) continue;
        GameObject& owner = emitter->object();
        for (std::size_t h = 0; h < emitter->hits_.size(); ++h)
            for (std::size_t i = 0; i < owner.components().size(); ++i) {
                Component& c = *owner.components()[i];
                // Checked again for each hit: a component that a handler switches off gets no
                // further ones.
                if (c.enabled) c.on_particle_collision(emitter->hits_[h]);
            }
        // Emptying the hits lets the next record_hit list this emitter again.
        emitter->hits_.clear();
    }
    list.clear();
}

// Play state, waiting hits and the random generator are left at their defaults. A new setting must
// be added here too, or copies lose it.
ParticleEmitter::ParticleEmitter(const ParticleEmitter& o)
    : Component(o), sprite(o.sprite), color(o.color), end_color(o.end_color), rate(o.rate), burst(o.burst),
      lifetime(o.lifetime), speed(o.speed), spread(o.spread), direction(o.direction), gravity(o.gravity),
      start_size(o.start_size), end_size(o.end_size), duration(o.duration), play_on_awake(o.play_on_awake),
      world_space(o.world_space), max_particles(o.max_particles), sorting_order(o.sorting_order),
      floor_y(o.floor_y), wall_left(o.wall_left), wall_right(o.wall_right),
      collide_with_colliders(o.collide_with_colliders) {}

ParticleEmitter::~ParticleEmitter() {
    // An emitter without hits has no entry in the list, so the search is skipped.
    if (!hits_.empty()) std::erase_if(emitters_with_hits(), [this](const auto& h) { return h.get() == this; });
}
}  // namespace tw
