#include "particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "../render/sprite_renderer.h"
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
        .field("floor_y", &ParticleEmitter::floor_y, "world y below which a particle collides");
}

void ParticleEmitter::awake() {
    play_.particles.reserve(static_cast<std::size_t>(std::max(0, max_particles)));
    if (play_on_awake) play();
}

void ParticleEmitter::play() {
    play_.playing = true;
    play_.played_for = 0;
    play_.emit_debt = 0;
    for (int i = 0; i < burst; ++i) emit();
}

void ParticleEmitter::stop() { play_.playing = false; }

void ParticleEmitter::emit() {
    if (static_cast<int>(play_.particles.size()) >= max_particles) return;
    std::uniform_real_distribution<float> unit(-0.5f, 0.5f);
    const float deg = direction + unit(random_) * spread;
    const float rad = deg * std::numbers::pi_v<float> / 180.0f;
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
        play_.emit_debt += rate * dt;
        while (play_.emit_debt >= 1) {
            emit();
            play_.emit_debt -= 1;
        }
        if (duration > 0 && play_.played_for >= duration) play_.playing = false;
    }
    for (auto& p : play_.particles) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.angle += p.spin * dt;
        const float t = std::min(1.0f, p.age / p.life);
        p.size = start_size + (end_size - start_size) * t;
        if (p.position.y < floor_y && on_particle_collision) {
            on_particle_collision(p.position);
            p.age = p.life;
        }
    }
    std::erase_if(play_.particles, [](const Particle& p) { return p.age >= p.life; });
}

}  // namespace tw
