#include "particle_sound.h"

#include "placement.h"

namespace slime {

void ParticleSound::on_particle_collision(const tw::ParticleCollision&) { play_random(collisionSounds); }

}  // namespace slime
