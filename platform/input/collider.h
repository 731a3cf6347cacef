// 2D colliders that receive pointer events (rectangle and circle).
#pragma once

#include "../scene/component.h"
#include "../scenefile/registry.h"

namespace tw {

class Collider2D : public Component {
public:
    Vec2 offset;  ///< centre relative to the object, local units
    /// True when the world point lies on the collider.
    virtual bool contains(Vec2 world) const = 0;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};  ///< local units
    bool contains(Vec2 world) const override;
    static void describe(TypeBuilder<BoxCollider2D>& t);
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;  ///< local units (scaled by the larger world scale axis)
    bool contains(Vec2 world) const override;
    static void describe(TypeBuilder<CircleCollider2D>& t);
};

}  // namespace tw
