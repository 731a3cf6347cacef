#include "soap_bubbles_gun.h"

#include "placement.h"

namespace slime {

void SoapBubblesGun::describe(tw::TypeBuilder<SoapBubblesGun>& t) {
    t.field("soapBubbleTemplate", &SoapBubblesGun::soapBubbleTemplate, "the bubble copied for each shot")
        .field("rate", &SoapBubblesGun::rate, "bubbles per second; 0 becomes 0.01")
        .field("time", &SoapBubblesGun::time, "seconds gathered towards the next shot")
        .field("popSounds", &SoapBubblesGun::popSounds, "pop sounds, one at random per burst")
        .handler("PlayPopSound", &SoapBubblesGun::PlayPopSound);
}

void SoapBubblesGun::start() {
    if (rate == 0) rate = 0.01f;
}

void SoapBubblesGun::update() {
    if (time < 1 / rate) {
        time += static_cast<float>(tw::clock().delta());
        return;
    }
    // The shooting frame's seconds are not counted: the next interval starts from 0.
    time = 0;
    ShootBubble();
}

void SoapBubblesGun::ShootBubble() {
    if (!soapBubbleTemplate) return;
    // The line is fixed in the world: x is absolute, not an offset from the emitter.
    const float x = static_cast<float>(tw::Random::range(-4, 4));
    tw::GameObject& bubble = tw::SceneManager::main().instantiate(*soapBubbleTemplate, &object());
    bubble.set_euler({0, 0, 0});
    bubble.set_world_position({x, object().world_position().y, 0});
    bubble.set_active(true);
}

void SoapBubblesGun::PlayPopSound() { play_random(popSounds, 1.0f, 1.0f, 0.3f); }

}  // namespace slime
