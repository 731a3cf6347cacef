#include "soap_raycast.h"

#include <algorithm>

#include "particle_sound.h"
#include "platform/physics/physics.h"
#include "platform/render/projection.h"
#include "soap_bar.h"

namespace slime {

namespace {
// Canvas pixels a second of a brisk scribble.
constexpr float kFastStroke = 3000;
}  // namespace

void SoapRaycast::describe(tw::TypeBuilder<SoapRaycast>& t) {
    t.field("soapParticles", &SoapRaycast::soapParticles, "the shavings effect")
        .field("emissionThreshold", &SoapRaycast::emissionThreshold, "least movement a frame, screen pixels")
        .field("actualPos", &SoapRaycast::actualPos, "pointer screen position this frame")
        .field("previousPos", &SoapRaycast::previousPos, "pointer screen position at the last frame over soap")
        .field("emitting", &SoapRaycast::emitting, "the shavings were started here");
}

void SoapRaycast::start() { mainCamera = tw::find_component<tw::Camera>(); }

void SoapRaycast::update() {
    if (tw::input().held()) {
        ManageRaycasting();
    } else if (tw::input().released_this_frame()) {
        if (soapParticles) soapParticles->stop();
        emitting = false;
    }
    if (!tw::input().held()) on_soap_last_frame_ = false;
}

void SoapRaycast::ManageRaycasting() {
    if (!soapParticles) return;
    const tw::Vec2 screen = tw::input().pointer_position();
    tw::RaycastHit hit;
    const bool on_soap = tw::Physics::main().raycast(tw::Projection::main().screen_ray(screen), hit) && hit.tag == kSoapTag;
    const bool cutting = on_soap && on_soap_last_frame_;
    on_soap_last_frame_ = on_soap;
    if (!on_soap) {
        if (soapParticles->is_playing()) {
            soapParticles->stop();
            emitting = false;
        }
        return;
    }
    actualPos = {screen.x, screen.y, 0};
    const float d = tw::length(actualPos - previousPos);
    if (d >= emissionThreshold) {
        if (!emitting) soapParticles->play();
        // The shavings' ticks follow the stroke: a quick scribble lands loud and bright.
        if (auto* ticks = soapParticles->object().get<ParticleSound>())
            ticks->strength = std::clamp(d / static_cast<float>(std::max(tw::Clock::main().delta(), 1e-3)) / kFastStroke, 0.0f, 1.0f);
        emitting = true;
        // The bar shows the stroke (beyond the shavings): a groove and, in time, a carved-down top
        // and a worn bar. Only a move made over the soap cuts it: the jump from where the last
        // stroke ended to where this one comes down is no cut.
        if (auto* bar = hit.object ? hit.object->get_in_parent<SoapBar>() : nullptr) {
            if (cutting) bar->carve(hit.point, d / tw::View::pixels_per_unit());
            if (bar->shaving) soapParticles->sprite = bar->shaving;
        }
    } else {
        emitting = false;
        soapParticles->stop();
    }
    soapParticles->object().set_world_position({hit.point.x, hit.point.y, kShavingsDepth});
    previousPos = actualPos;
}

}  // namespace slime
