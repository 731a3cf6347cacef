// Primitive solids in world space and the exact queries between them: ray
// hits and overlaps with a contact point. No scene knowledge here.
#pragma once

#include <optional>

#include "../core/math.h"
#include "../render/projection.h"

namespace tw {

struct Solid {
    enum class Kind { Sphere, Box, Capsule } kind = Kind::Sphere;
    Vec3 center;        ///< sphere and box centre
    Vec3 axis[3];       ///< box: unit axes
    float half[3]{};    ///< box: half extents along the axes
    Vec3 a, b;          ///< capsule: ends of the core segment
    float radius = 0;   ///< sphere and capsule

    static Solid sphere(Vec3 c, float r);
    static Solid box(Vec3 c, const Vec3 (&axes)[3], const float (&halves)[3]);
    static Solid capsule(Vec3 a, Vec3 b, float r);
    friend bool operator==(const Solid&, const Solid&);
};

/// Distance along the ray to where it enters the solid; nothing when it misses or starts inside.
std::optional<float> ray_hit(const Ray& ray, const Solid& s);
/// When the two solids touch or overlap: a world point where they meet.
std::optional<Vec3> contact(const Solid& s, const Solid& t);

/// The point of the box nearest to p (p itself when inside).
Vec3 closest_on_box(const Solid& box, Vec3 p);
/// The point of the segment a-b nearest to p.
Vec3 closest_on_segment(Vec3 a, Vec3 b, Vec3 p);

}  // namespace tw
