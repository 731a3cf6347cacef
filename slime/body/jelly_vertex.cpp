/*
 * Steps the velocity of a single vertex; nothing here moves currentVertexPosition, so the caller
 * has to integrate it.
 */
#include "jelly_vertex.h"

#include <cmath>

#include "platform/scene/object.h"

namespace slime {

void JellyVertex::UpdateVelocity(float _bounceSpeed, float dt) {
    currentVelocity = currentVelocity - GetCurrentDisplacement() * _bounceSpeed * dt;
}

// With stiffness 5 and dt 0.02 the factor is 0.9; once dt x stiffness exceeds 1 the velocity would
// change sign.
void JellyVertex::Settle(float _stiffness, float dt) { currentVelocity = currentVelocity * (1 - dt * _stiffness); }

void JellyVertex::ApplyPressureToVertex(const tw::GameObject& body, tw::Vec3 _position, float _pressure,
                                        float _targetElevation, float _follow, float _maxFollow, float _aoe,
                                        float _sum, float dt) {
    ApplyPressureToLocal(body.to_local(_position), _pressure, _targetElevation, _follow, _maxFollow, _aoe, _sum, dt);
}

void JellyVertex::ApplyPressureToLocal(tw::Vec3 q, float _pressure, float _targetElevation, float _follow,
                                       float _maxFollow, float _aoe, float _sum, float dt) {
    const tw::Vec3 D = currentVertexPosition - q;
    const float dist = tw::length(D);
    // Pressure 10 at distance 2 with exponent 2 and sum 1 gives P = 10 / 5 = 2.
    const float P = _pressure / (std::pow(dist, _aoe) + _sum);
    currentVelocity = currentVelocity + D * (P * dt) + tw::Vec3{0, 0, 1} * _targetElevation * P;
    const tw::Vec3 e = GetCurrentDisplacement();
    // With e.x 0.1, follow 0.5 and cut-off 0.2, distance 0.5 adds 0.1; distance 0.2 gives 0.25,
    // which is dropped whole, not clamped.
    const tw::Vec3 F{e.x * _follow / dist, e.y * _follow / dist, 0};
    // Strictly below: at the cut-off (and when F is not finite, at the pressed point) it is skipped.
    if (tw::length(F) < _maxFollow) currentVelocity = currentVelocity + F;
}

}  // namespace slime
