// One vertex of a soft body: its rest and current position and its velocity,
// with the spring, damping and pressure steps written out one vertex at a time.
#pragma once

#include "platform/core/math.h"

namespace tw {
class GameObject;
}

namespace slime {

class JellyVertex {
public:
    int vertexIndex = 0;
    tw::Vec3 initialVertexPosition;  ///< rest position, local units
    tw::Vec3 currentVertexPosition;
    tw::Vec3 currentVelocity;        ///< local units per second

    JellyVertex() = default;
    JellyVertex(int _vertexIndex, tw::Vec3 _initialVertexPosition, tw::Vec3 _currentVertexPosition,
                tw::Vec3 _currentVelocity)
        : vertexIndex(_vertexIndex), initialVertexPosition(_initialVertexPosition),
          currentVertexPosition(_currentVertexPosition), currentVelocity(_currentVelocity) {}

    tw::Vec3 GetCurrentDisplacement() const { return currentVertexPosition - initialVertexPosition; }
    /// The spring pulls back towards rest (`dt` seconds of it).
    void UpdateVelocity(float _bounceSpeed, float dt);
    /// Damping: velocity x (1 - dt x stiffness).
    void Settle(float _stiffness, float dt);
    /// The push of a press at a world point, taken into the body's local space first.
    void ApplyPressureToVertex(const tw::GameObject& body, tw::Vec3 _position, float _pressure, float _targetElevation,
                               float _follow, float _maxFollow, float _aoe, float _sum, float dt);
    /// The same with the pressed point already in local space.
    void ApplyPressureToLocal(tw::Vec3 local, float _pressure, float _targetElevation, float _follow, float _maxFollow,
                              float _aoe, float _sum, float dt);
};

}  // namespace slime
