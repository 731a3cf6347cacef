// 3D colliders (sphere, box, capsule), placed by their object's transform.
// They answer ray casts and report when they start touching one another.
#pragma once

#include <string>

#include "../scene/component.h"
#include "../scenefile/registry.h"
#include "shapes3d.h"

namespace tw {

class Collider3D : public Component {
public:
    std::string tag;  ///< a label the game reads from hits ("Untagged" by default)
    Vec3 center;      ///< centre relative to the object, local units

    /// The collider's solid in world space now.
    virtual Solid world_solid() const = 0;

protected:
    /// World length of a local axis (the object's scale along it).
    float axis_scale(int axis) const;
};

class SphereCollider : public Collider3D {
public:
    float radius = 0.5f;  ///< local units, scaled by the largest axis scale
    Solid world_solid() const override;
    static void describe(TypeBuilder<SphereCollider>& t);
};

class BoxCollider : public Collider3D {
public:
    Vec3 size{1, 1, 1};  ///< local units
    Solid world_solid() const override;
    static void describe(TypeBuilder<BoxCollider>& t);
};

class CapsuleCollider : public Collider3D {
public:
    float radius = 0.5f;  ///< local units, scaled by the larger of the two other axes' scales
    float height = 2;     ///< end to end, caps included, local units
    int direction = 1;    ///< the long axis: 0 x, 1 y, 2 z
    Solid world_solid() const override;
    static void describe(TypeBuilder<CapsuleCollider>& t);
};

/// Components that want to hear when their object's collider starts touching another one.
class CollisionListener {
public:
    struct Collision {
        Collider3D* collider;  ///< the listener's own collider
        Collider3D* other;
        Vec3 point;            ///< where they touch, world space
    };
    virtual ~CollisionListener() = default;
    virtual void on_collision_start(const Collision& collision) = 0;
};

}  // namespace tw
