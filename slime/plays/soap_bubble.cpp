/*
 * Gives each bubble its own speed, sway and size in start, then moves it in update until its
 * lifetime runs out. A tap goes through Explode, which hides the bubble, asks a SoapBubblesGun
 * above it for a pop sound and leaves removal to a delayed destroy. The sway is computed afresh
 * around initialPos, while the height grows from the current position, so start must run before
 * update.
 */
#include "soap_bubble.h"

#include <cmath>

#include "placement.h"
#include "soap_bubbles_gun.h"

namespace slime {

void SoapBubble::describe(tw::TypeBuilder<SoapBubble>& t) {
    t.field("upSpeed", &SoapBubble::upSpeed, "rising speed, world units per second")
        .field("upSpeedFork", &SoapBubble::upSpeedFork, "half-width of the spread added to upSpeed")
        .field("sideMagnitude", &SoapBubble::sideMagnitude, "sway amplitude, world units")
        .field("sideFrequency", &SoapBubble::sideFrequency, "sway frequency, radians per second")
        .field("lifetime", &SoapBubble::lifetime, "seconds until removal")
        .field("life", &SoapBubble::life, "seconds lived so far")
        .field("initialPos", &SoapBubble::initialPos, "world position at start")
        .field("explodeParticles", &SoapBubble::explodeParticles, "the burst puff")
        .field("renderer", &SoapBubble::renderer, "the visible bubble")
        .field("collider", &SoapBubble::collider, "the tap area");
}

void SoapBubble::start() {
    explodeParticles = own_part(object(), explodeParticles);
    renderer = own_part(object(), renderer);
    collider = own_part(object(), collider);
    upSpeed += tw::Random::range(-upSpeedFork, upSpeedFork);
    const tw::Vec3 at = object().world_position();
    initialPos = {at.x, at.y};
    // Up to half the set value either way: a sway of 0.4 ends up between 0.2 and 0.6.
    sideMagnitude += tw::Random::range(-0.5f * sideMagnitude, 0.5f * sideMagnitude);
    sideFrequency += tw::Random::range(-0.5f * sideFrequency, 0.5f * sideFrequency);
    const float s = tw::Random::range(0.3f, 1.0f);
    object().set_scale({s, s, s});
}

void SoapBubble::update() {
    const float dt = static_cast<float>(tw::clock().delta());
    life += dt;
    // Removal comes at the frame's end, so the bubble still moves in this frame.
    if (life >= lifetime) tw::destroy(object());
    const float t = static_cast<float>(tw::clock().now());
    // The phase comes from the game clock, not from life, so a new bubble may begin its sway away
    // from the centre.
    const float x = initialPos.x + sideMagnitude * std::sin(t * sideFrequency);
    const float y = object().world_position().y + upSpeed * dt;
    object().set_world_position({x, y, 0});
}

void SoapBubble::Explode() {
    if (!explodeParticles) return;
    explodeParticles->play();
    if (!renderer) return;
    renderer->enabled = false;
    if (!collider) return;
    // Off at once, so that the hidden bubble cannot be tapped again while its puff plays.
    collider->enabled = false;
    if (auto* gun = object().get_in_parent<SoapBubblesGun>()) gun->PlayPopSound();
    // The invisible bubble stays a while so that its puff can finish.
    tw::destroy(object(), 3);
}

}  // namespace slime
