// The soap bubble emitter: shoots a bubble at a steady rate along a
// horizontal line at its own height.
#pragma once

#include <vector>

#include "platform/api.h"

namespace slime {

class SoapBubblesGun : public tw::Component {
public:
    tw::GameObject* soapBubbleTemplate = nullptr;  ///< the bubble copied for each shot
    float rate = 1;                                ///< bubbles per second; 0 becomes 0.01 at start
    float time = 0;                                ///< seconds gathered towards the next shot
    std::vector<tw::AudioSource*> popSounds;       ///< one is played at random per burst

    /// Plays one of `popSounds`, drawn at random.
    void PlayPopSound();

    void start() override;
    void update() override;
    static void describe(tw::TypeBuilder<SoapBubblesGun>& t);

private:
    void ShootBubble();
};

}  // namespace slime
