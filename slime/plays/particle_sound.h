// Plays a random sound each time a particle of the emitter on its object hits something.
#pragma once

#include <vector>

#include "platform/api.h"

namespace slime {

class ParticleSound : public tw::Component {
public:
    std::vector<tw::AudioSource*> collisionSounds;  ///< one is played at random per collision

    void on_particle_collision(const tw::ParticleCollision&) override;
    static void describe(tw::TypeBuilder<ParticleSound>& t) {
        t.field("collisionSounds", &ParticleSound::collisionSounds, "one plays at random per collision");
    }
};

}  // namespace slime
