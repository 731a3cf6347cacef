// Particle emitter: particles that are born over time (or in a burst), live,
// move and fade. Simulated here; the renderer only draws them.
#pragma once

#include <functional>
#include <random>
#include <vector>

#include "../resources/resources.h"
#include "../scene/component.h"
#include "../scenefile/registry.h"

namespace tw {

struct Particle {
    Vec3 position;  ///< world units
    Vec3 velocity;  ///< world units per second
    float age = 0, life = 1;
    float size = 0.2f;
    float spin = 0, angle = 0;
};

/// One particle of an emitter hit something: `other` is the collider's object, or null for the floor and walls.
struct ParticleCollision {
    Vec3 point;
    GameObject* other = nullptr;
};

class ParticleEmitter : public Component {
public:
    const Sprite* sprite = nullptr;  ///< particle picture; a soft dot when none
    Color color;
    Color end_color{1, 1, 1, 0};     ///< colour at the end of a particle's life
    float rate = 20;                 ///< particles per second while playing
    int burst = 0;                   ///< particles born at once on play
    float lifetime = 1;              ///< seconds
    float speed = 1;                 ///< world units per second
    float spread = 360;              ///< degrees around `direction`
    float direction = 90;            ///< degrees; 90 = up
    float gravity = 0;               ///< world units per second squared, downwards
    float start_size = 0.25f, end_size = 0.1f;
    float duration = 0;              ///< seconds of emission per play; 0 = until stopped
    bool play_on_awake = false;
    bool world_space = true;         ///< particles stay where born when the emitter moves
    int max_particles = 200;
    int sorting_order = 150;
    /// The play area's floor and walls: a particle that crosses one collides there and dies.
    float floor_y = -1e9f;
    float wall_left = -1e9f, wall_right = 1e9f;
    /// Particles also collide with the scene's 2D colliders (other than the emitter's own object).
    bool collide_with_colliders = false;

    /// Delivers the collisions gathered during this frame's walk to the components of each
    /// emitter's object (the engine's own step, so no callback runs in the middle of a walk).
    static void deliver_collisions();
    /// Collisions waiting for delivery this frame (tests).
    int pending_collisions() const { return static_cast<int>(hits_.size()); }

    void play();
    void stop();  ///< stops emitting; live particles finish their lives
    bool is_playing() const { return play_.playing; }
    const std::vector<Particle>& particles() const { return play_.particles; }

    ParticleEmitter() = default;
    /// A copy (from a template) starts still: no particles, no collisions waiting.
    ParticleEmitter(const ParticleEmitter& o);
    ~ParticleEmitter() override;
    void awake() override;
    void update() override;
    bool idle() const override { return !play_.playing && play_.particles.empty(); }
    static void describe(TypeBuilder<ParticleEmitter>& t);

private:
    void emit();
    bool collides(const Particle& p, GameObject*& other) const;
    void record_hit(Vec3 point, GameObject* other);
    // What a play has done so far; a copy of the emitter starts still, with no particles.
    struct PlayState {
        bool playing = false;
        float emit_debt = 0, played_for = 0;
        std::vector<Particle> particles;
        PlayState() = default;
        PlayState(const PlayState&) {}
        PlayState& operator=(const PlayState&) = delete;
    };
    PlayState play_;
    std::vector<ParticleCollision> hits_;
    std::minstd_rand random_{12345};  // own draws: effects never shift the game's random sequence
};

}  // namespace tw
