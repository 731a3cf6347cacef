/*
 * Finds how far along a ray a world-space sphere, box or capsule is entered, and a point where two
 * such solids meet. ray_hit and contact choose a routine by kind; spheres and capsules are reduced
 * to ball tests around the nearest point of a core segment or box. Rays need a unit direction and
 * boxes unit, mutually perpendicular axes, because plain dot products are used as distances.
 * Solids that just touch count as meeting, while a ray that starts in or on a solid does not hit
 * it. Nothing is kept between calls.
 */
#include "shapes3d.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tw {

Solid Solid::sphere(Vec3 c, float r) {
    Solid s;
    s.kind = Kind::Sphere;
    s.center = c;
    s.radius = r;
    return s;
}

Solid Solid::box(Vec3 c, const Vec3 (&axes)[3], const float (&halves)[3]) {
    Solid s;
    s.kind = Kind::Box;
    s.center = c;
    for (int i = 0; i < 3; ++i) {
        s.axis[i] = axes[i];
        s.half[i] = halves[i];
    }
    return s;
}

Solid Solid::capsule(Vec3 a, Vec3 b, float r) {
    Solid s;
    s.kind = Kind::Capsule;
    s.a = a;
    s.b = b;
    // The capsule queries here work from a, b and radius and do not read this midpoint.
    s.center = (a + b) * 0.5f;
    s.radius = r;
    return s;
}

// Every field counts, including those the kind does not use; the factories leave those at their
// defaults, so they do not tell two solids of one kind apart.
bool operator==(const Solid& s, const Solid& t) {
    return s.kind == t.kind && s.center == t.center && s.axis[0] == t.axis[0] && s.axis[1] == t.axis[1] &&
           s.axis[2] == t.axis[2] && s.half[0] == t.half[0] && s.half[1] == t.half[1] && s.half[2] == t.half[2] &&
           s.a == t.a && s.b == t.b && s.radius == t.radius;
}

namespace {

std::optional<float> ray_sphere(const Ray& ray, Vec3 c, float r) {
    const Vec3 oc = ray.origin - c;
    // With a unit direction, the hit distance solves t*t + 2*b*t + cc = 0. A ray aimed at the
    // centre of a ball of radius 1 from 5 away has b = -5 and cc = 24, so disc is 1 and t is 4.
    const float b = dot(oc, ray.direction), cc = dot(oc, oc) - r * r;
    if (cc <= 0) return std::nullopt;  // starts inside
    const float disc = b * b - cc;
    if (disc < 0) return std::nullopt;
    // The smaller root is the entry; a negative one means the ball lies behind the origin.
    const float t = -b - std::sqrt(disc);
    if (t < 0) return std::nullopt;
    return t;
}

std::optional<float> ray_box(const Ray& ray, const Solid& s) {
    const Vec3 rel = ray.origin - s.center;
    // Each pair of opposite faces bounds a stretch of the ray, and the box is where all three
    // stretches overlap. enter and leave narrow to that overlap, and once they cross the ray has
    // missed.
    float enter = -INFINITY, leave = INFINITY;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        const float o = dot(rel, s.axis[i]), d = dot(ray.direction, s.axis[i]), h = s.half[i];
        if (std::abs(o) > h) inside = false;
        // A ray parallel to this pair of faces never crosses them, so it misses unless it already
        // runs between them; the division below needs d away from zero.
        if (std::abs(d) < 1e-12f) {
            if (std::abs(o) > h) return std::nullopt;
            continue;
        }
        float t0 = (-h - o) / d, t1 = (h - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return std::nullopt;
    }
    // From outside, a negative entry means the box is behind the origin.
    if (inside || enter < 0) return std::nullopt;
    return enter;
}

std::optional<float> ray_capsule(const Ray& ray, const Solid& s) {
    const Vec3 p = closest_on_segment(s.a, s.b, ray.origin);
    if (length(ray.origin - p) <= s.radius) return std::nullopt;  // starts inside
    std::optional<float> best;
    // A capsule is two end balls joined by a cylinder, so the nearest entry into any of them is
    // the entry into the whole.
    auto keep = [&](std::optional<float> t) {
        if (t && (!best || *t < *best)) best = t;
    };
    keep(ray_sphere(ray, s.a, s.radius));
    keep(ray_sphere(ray, s.b, s.radius));
    const Vec3 axis = s.b - s.a;
    const float len = length(axis);
    if (len > 0) {
        const Vec3 n = axis * (1 / len);
        const Vec3 rel = ray.origin - s.a;
        // Removing the part along the axis leaves a flat ray against circle problem. Here d is no
        // longer unit length, so A stays in the quadratic.
        const Vec3 d = ray.direction - n * dot(ray.direction, n), o = rel - n * dot(rel, n);
        const float A = dot(d, d), B = dot(o, d), C = dot(o, o) - s.radius * s.radius;
        const float disc = B * B - A * C;
        // A near zero means the ray runs along the axis and can only enter through an end ball.
        // The cylinder is endless in this formula, so the check on along drops hits beyond the
        // segment's ends.
        if (A > 1e-12f && disc >= 0) {
            const float t = (-B - std::sqrt(disc)) / A;
            const float along = dot(rel + ray.direction * t, n);
            if (t >= 0 && along >= 0 && along <= len) keep(t);
        }
    }
    return best;
}

// Closest points of two segments (p1-q1, p2-q2), as parameters s and t.
std::pair<Vec3, Vec3> closest_between_segments(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
    const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = dot(d1, d1), e = dot(d2, d2), f = dot(d2, r);
    float s = 0, t = 0;
    // Segments shorter than about a millionth of a unit are treated as points, which keeps a and e
    // from being divided by when they are nearly zero.
    if (a <= 1e-12f && e <= 1e-12f) return {p1, p2};
    if (a <= 1e-12f) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = dot(d1, r);
        if (e <= 1e-12f) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = dot(d1, d2), denom = a * e - b * b;
            // Parallel segments have no single closest pair, so s starts at 0 and t follows from
            // it.
            s = denom > 1e-12f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // When t falls off the second segment it is pinned to that end, and s must then be
            // worked out again for the pinned point.
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return {p1 + d1 * s, p2 + d2 * t};
}

// Radii of 1 with centres 1.5 apart overlap from 0.5 to 1 along the line, giving a point 0.75 from
// c1.
std::optional<Vec3> balls(Vec3 c1, float r1, Vec3 c2, float r2) {
    const Vec3 d = c2 - c1;
    const float dist = length(d);
    if (dist > r1 + r2) return std::nullopt;
    // Coincident centres give no direction, and the formula below would divide by zero.
    if (dist <= 0) return c1;
    // Halfway through the overlap, on the line between the centres.
    return c1 + d * ((r1 + (dist - r2)) / 2 / dist);
}

std::optional<Vec3> ball_box(Vec3 c, float r, const Solid& box) {
    const Vec3 q = closest_on_box(box, c);
    // A centre inside the box is its own nearest point, so it passes and is returned unchanged.
    if (length(q - c) > r) return std::nullopt;
    return q;
}

// The segment's distance to the box is convex along the segment, so a ternary search finds its
// minimum; where a stretch of the segment lies equally close (a capsule lying on a face), the
// middle of that stretch is taken.
std::optional<Vec3> capsule_box(const Solid& cap, const Solid& box) {
    auto gap = [&](float t) {
        const Vec3 p = lerp(cap.a, cap.b, t);
        return length(closest_on_box(box, p) - p);
    };
    float lo = 0, hi = 1;
    // Each round drops a third of the range, so the width limit is reached after about 35 rounds;
    // the count is only a cap.
    for (int i = 0; i < 60 && hi - lo > 1e-6f; ++i) {
        const float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (gap(m1) <= gap(m2))
            hi = m2;
        else
            lo = m1;
    }
    // The small allowance lets rounding differences along a level stretch still count as equally
    // close.
    const float best = (lo + hi) / 2, least = gap(best) + 1e-5f;
    // Bisects between a parameter that meets the limit and one that does not, and returns the side
    // that still meets it.
    auto edge = [&](float inside, float outside) {
        for (int i = 0; i < 30; ++i) {
            const float mid = (inside + outside) / 2;
            (gap(mid) <= least ? inside : outside) = mid;
        }
        return inside;
    };
    // If the gap is least from t = 0.25 to 0.75, the point is taken at 0.5, so a capsule lying
    // flat does not report an arbitrary end.
    const float from = gap(0) <= least ? 0.0f : edge(best, 0), to = gap(1) <= least ? 1.0f : edge(best, 1);
    return ball_box(lerp(cap.a, cap.b, (from + to) / 2), cap.radius, box);
}

// Half the length of the box's shadow on a unit axis: half extents of 1 seen along (0.6, 0.8, 0)
// give 1.4.
float project_radius(const Solid& box, Vec3 axis) {
    float r = 0;
    for (int i = 0; i < 3; ++i) r += box.half[i] * std::abs(dot(box.axis[i], axis));
    return r;
}

// Separating axes: the six face normals and the nine edge cross products.
std::optional<Vec3> box_box(const Solid& s, const Solid& t) {
    const Vec3 between = t.center - s.center;
    auto separated = [&](Vec3 axis) {
        const float l = length(axis);
        // Parallel edges have a cross product near zero, which cannot be normalised and names no
        // axis; the face normals cover that case.
        if (l < 1e-6f) return false;
        axis = axis * (1 / l);
        return std::abs(dot(between, axis)) > project_radius(s, axis) + project_radius(t, axis);
    };
    for (int i = 0; i < 3; ++i)
        if (separated(s.axis[i]) || separated(t.axis[i])) return std::nullopt;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(cross(s.axis[i], t.axis[j]))) return std::nullopt;
    // An approximate meeting point, not an exact one. Cubes with half extent 1 centred at x = 0
    // and x = 1.5 give 1 and 0.5, hence 0.75.
    return (closest_on_box(s, t.center) + closest_on_box(t, s.center)) * 0.5f;
}

}  // namespace

Vec3 closest_on_segment(Vec3 a, Vec3 b, Vec3 p) {
    const Vec3 d = b - a;
    const float l2 = dot(d, d);
    // A segment of zero length would divide by zero below.
    if (l2 <= 0) return a;
    return a + d * std::clamp(dot(p - a, d) / l2, 0.0f, 1.0f);
}

Vec3 closest_on_box(const Solid& box, Vec3 p) {
    const Vec3 rel = p - box.center;
    Vec3 q = box.center;
    // Clamping each local coordinate to the half extent leaves inside points where they are and
    // pulls outside ones to the surface.
    for (int i = 0; i < 3; ++i) q = q + box.axis[i] * std::clamp(dot(rel, box.axis[i]), -box.half[i], box.half[i]);
    return q;
}

std::optional<float> ray_hit(const Ray& ray, const Solid& s) {
    switch (s.kind) {
        case Solid::Kind::Sphere: return ray_sphere(ray, s.center, s.radius);
        case Solid::Kind::Box: return ray_box(ray, s);
        case Solid::Kind::Capsule: return ray_capsule(ray, s);
    }
    return std::nullopt;
}

std::optional<Vec3> contact(const Solid& s, const Solid& t) {
    using K = Solid::Kind;
    if (s.kind == K::Sphere && t.kind == K::Sphere) return balls(s.center, s.radius, t.center, t.radius);
    if (s.kind == K::Sphere && t.kind == K::Box) return ball_box(s.center, s.radius, t);
    if (s.kind == K::Sphere && t.kind == K::Capsule)
        return balls(s.center, s.radius, closest_on_segment(t.a, t.b, s.center), t.radius);
    if (s.kind == K::Capsule && t.kind == K::Capsule) {
        const auto [p, q] = closest_between_segments(s.a, s.b, t.a, t.b);
        return balls(p, s.radius, q, t.radius);
    }
    if (s.kind == K::Capsule && t.kind == K::Box) return capsule_box(s, t);
    if (s.kind == K::Box && t.kind == K::Box) return box_box(s, t);
    // Only box-sphere, capsule-sphere and box-capsule get here, and each is handled above once
    // swapped, so this recurses a single time.
    return contact(t, s);  // the same pairs the other way round
}

}  // namespace tw
