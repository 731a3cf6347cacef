// One soap bubble: rises at its own speed, sways on the shared game clock,
// bursts when tapped and goes when its lifetime is over.
#pragma once

#include "platform/api.h"

namespace slime {

class SoapBubble : public tw::Component {
public:
    float upSpeed = 1;        ///< rising speed, world units per second (varied at start)
    float upSpeedFork = 0;    ///< half-width of the random spread added to upSpeed
    float sideMagnitude = 0;  ///< sway amplitude, world units (varied at start)
    float sideFrequency = 1;  ///< sway frequency, radians per second of game time (varied at start)
    float lifetime = 10;      ///< seconds from start until removal
    float life = 0;           ///< seconds lived so far
    tw::Vec2 initialPos;      ///< world position at start; its x is the centre of the sway
    /// The burst puff, the visible shape and the tap area; left empty, the bubble's own parts are used.
    tw::ParticleEmitter* explodeParticles = nullptr;
    tw::SpriteRenderer* renderer = nullptr;
    tw::Collider2D* collider = nullptr;

    void start() override;
    void update() override;
    void on_pointer_down() override { Explode(); }
    static void describe(tw::TypeBuilder<SoapBubble>& t);

private:
    void Explode();
};

}  // namespace slime
