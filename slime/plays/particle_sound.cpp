/*
 * Scales each collision's sound by strength: 0.5 gives gain 0.675 and pitch 1.0 before the random
 * wander.
 */
#include "particle_sound.h"

#include <algorithm>

#include "placement.h"

namespace slime {

void ParticleSound::on_particle_collision(const tw::ParticleCollision&) {
    const float s = std::clamp(strength, 0.0f, 1.0f);
    play_random(collisionSounds, 0.35f + 0.65f * s, 0.8f + 0.4f * s, 0.15f);
}

}  // namespace slime
