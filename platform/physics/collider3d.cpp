#include "collider3d.h"

#include <algorithm>
#include <cmath>

#include "../mesh/mesh.h"
#include "../scene/object.h"

namespace tw {

namespace {
constexpr Vec3 kAxes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

template <class T> void common_fields(TypeBuilder<T>& t) {
    t.field("tag", &T::tag, "a label the game reads from hits; Untagged by default")
        .field("center", &T::center, "centre relative to the object, local units")
        .field("enabled", &T::enabled, "takes part in ray casts and contacts; true by default");
}
}  // namespace

float Collider3D::axis_scale(int axis) const {
    const GameObject& o = object();
    return length(o.to_world(kAxes[axis]) - o.to_world({0, 0, 0}));
}

Solid SphereCollider::world_solid() const {
    const float s = std::max({axis_scale(0), axis_scale(1), axis_scale(2)});
    return Solid::sphere(object().to_world(center), radius * s);
}

Solid BoxCollider::world_solid() const {
    const GameObject& o = object();
    const Vec3 c = o.to_world(center);
    const float halves_local[3] = {size.x / 2, size.y / 2, size.z / 2};
    Vec3 axes[3];
    float halves[3];
    for (int i = 0; i < 3; ++i) {
        const Vec3 span = o.to_world(center + kAxes[i]) - c;
        const float l = length(span);
        axes[i] = l > 0 ? span * (1 / l) : kAxes[i];
        halves[i] = halves_local[i] * l;
    }
    return Solid::box(c, axes, halves);
}

Solid CapsuleCollider::world_solid() const {
    const int d = std::clamp(direction, 0, 2);
    const float r = radius * std::max(axis_scale((d + 1) % 3), axis_scale((d + 2) % 3));
    const Vec3 a_local = center + kAxes[d] * (height / 2), b_local = center - kAxes[d] * (height / 2);
    Vec3 a = object().to_world(a_local), b = object().to_world(b_local);
    // The caps are part of the height: the core segment stops a radius short of each end.
    const Vec3 along = b - a;
    const float len = length(along);
    const float inset = std::min(r, len / 2);
    if (len > 0) {
        a = a + along * (inset / len);
        b = b - along * (inset / len);
    }
    return Solid::capsule(a, b, r);
}

void SphereCollider::describe(TypeBuilder<SphereCollider>& t) {
    common_fields(t);
    t.field("radius", &SphereCollider::radius, "local units; 0.5 by default");
}

namespace {
// The world images of an object's local axes stay at right angles unless the object (or one between
// it and an unevenly scaled ancestor) is turned against that ancestor's axes.
bool skewed(const GameObject& o) {
    Vec3 axes[3];
    for (int i = 0; i < 3; ++i) {
        const Vec3 span = transform_direction(o.local_to_world(), kAxes[i]);
        const float l = length(span);
        axes[i] = l > 0 ? span * (1 / l) : Vec3{};
    }
    constexpr float kSquare = 1e-4f;  // cosine of the angle between two axes: about 0.006 degrees off square
    return std::abs(dot(axes[0], axes[1])) > kSquare || std::abs(dot(axes[1], axes[2])) > kSquare ||
           std::abs(dot(axes[0], axes[2])) > kSquare;
}

// A box solid has square corners: on a skewed object it would answer rays and contacts for a shape
// that is not the one drawn, so the scene is refused, naming the object whose turn brings the skew.
std::optional<Refusal> square_box(const BoxCollider& box) {
    const GameObject* turned = &box.object();
    if (!skewed(*turned)) return std::nullopt;
    while (turned->parent() && skewed(*turned->parent())) turned = turned->parent();
    const GameObject& scaled = *turned->parent();
    return Refusal{turned->path(), "rot",
                   "turned inside the unevenly scaled '" + scaled.path() + "', it skews the BoxCollider on '" +
                       box.object().path() + "' (scale the turned object itself, or turn it by quarter turns only)"};
}
}  // namespace

void BoxCollider::describe(TypeBuilder<BoxCollider>& t) {
    common_fields(t);
    t.field("size", &BoxCollider::size, "local units; 1 x 1 x 1 by default").check(square_box);
}

void CapsuleCollider::describe(TypeBuilder<CapsuleCollider>& t) {
    common_fields(t);
    t.field("radius", &CapsuleCollider::radius, "local units; 0.5 by default")
        .field("height", &CapsuleCollider::height, "end to end, caps included; 2 by default")
        .field("direction", &CapsuleCollider::direction, "the long axis: 0 x, 1 y (default), 2 z");
}

}  // namespace tw
