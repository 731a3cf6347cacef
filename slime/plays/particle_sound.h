// Plays a random sound each time a particle of the emitter on its object hits something.
#pragma once

#include <vector>

#include "platform/api.h"

namespace slime {

class ParticleSound : public tw::Component {
public:
    std::vector<tw::AudioSource*> collisionSounds;  ///< one is played at random per collision
    float strength = 1;  ///< 0..1: how hard the particles were sent off (a soap stroke's speed); louder and higher

    void on_particle_collision(const tw::ParticleCollision&) override;
    static void describe(tw::TypeBuilder<ParticleSound>& t) {
        t.field("collisionSounds", &ParticleSound::collisionSounds, "one plays at random per collision")
            .field("strength", &ParticleSound::strength, "0..1, louder and higher ticks; 1 by default");
    }
};

}  // namespace slime
