/*
 * Tests whether a world point lies on a box or circle that follows its object's transform.
 */
#include "collider.h"

#include <algorithm>
#include <cmath>

#include "../scene/object.h"

namespace tw {

bool BoxCollider2D::contains(Vec2 world) const {
    // Working in local space lets the box follow the object. Edges count: size 2 with offset 1
    // covers 0 to 2.
    const Vec3 local = object().to_local({world.x, world.y, 0});
    return std::abs(local.x - offset.x) <= size.x / 2 && std::abs(local.y - offset.y) <= size.y / 2;
}

void BoxCollider2D::describe(TypeBuilder<BoxCollider2D>& t) {
    t.field("size", &BoxCollider2D::size, "local units").field("offset", &BoxCollider2D::offset, "local units");
}

bool CircleCollider2D::contains(Vec2 world) const {
    const Vec3 c = object().to_world({offset.x, offset.y, 0});
    const Vec3 s = object().world_scale();
    // The circle stays round under uneven scale: radius 0.5 at scale (2, -3) becomes 1.5.
    const float r = radius * std::max(std::abs(s.x), std::abs(s.y));
    const float dx = world.x - c.x, dy = world.y - c.y;
    return dx * dx + dy * dy <= r * r;
}

void CircleCollider2D::describe(TypeBuilder<CircleCollider2D>& t) {
    t.field("radius", &CircleCollider2D::radius, "local units").field("offset", &CircleCollider2D::offset, "local units");
}

}  // namespace tw
