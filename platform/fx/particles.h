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
    /// Called with a particle's position when it falls below `floor_y` (the collision hook).
    std::function<void(Vec3)> on_particle_collision;
    float floor_y = -1e9f;

    void play();
    void stop();  ///< stops emitting; live particles finish their lives
    bool is_playing() const { return play_.playing; }
    const std::vector<Particle>& particles() const { return play_.particles; }

    void awake() override;
    void update() override;
    static void describe(TypeBuilder<ParticleEmitter>& t);

private:
    void emit();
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
    std::minstd_rand random_{12345};  // own draws: effects never shift the game's random sequence
};

}  // namespace tw
