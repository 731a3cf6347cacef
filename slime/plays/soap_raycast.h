// Soap shavings: while the finger is held on a bar of soap and moves fast
// enough, the shavings effect sits under the finger and emits; it stops when
// the finger slows down, leaves the soap or lifts.
#pragma once

#include "platform/api.h"
#include "platform/render/camera.h"

namespace slime {

class SoapRaycast : public tw::Component {
public:
    tw::ParticleEmitter* soapParticles = nullptr;  ///< the shavings effect
    float emissionThreshold = 8;  ///< least pointer movement between two frames (screen pixels) that keeps shavings coming
    tw::Vec3 actualPos;           ///< pointer screen position in this frame (pixels, z 0)
    tw::Vec3 previousPos;         ///< pointer screen position at the last frame spent over soap
    tw::Camera* mainCamera = nullptr;  ///< the scene's main camera, taken at start
    bool emitting = false;        ///< the emitter was started by this component

    /// One step of the shavings logic; run every frame while the pointer is held.
    void ManageRaycasting();

    /// The tag of the colliders that are soap.
    static constexpr const char* kSoapTag = "Soap";
    /// The depth at which the shavings sit, whatever the depth of the soap's surface.
    static constexpr float kShavingsDepth = -0.5f;

    void start() override;
    void update() override;
    /// It acts only while a finger is down and in the frame it lifts.
    bool idle() const override { return !tw::input().held(); }
    static void describe(tw::TypeBuilder<SoapRaycast>& t);
};

}  // namespace slime
