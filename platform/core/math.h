// Small value types for positions, scales and colours.
#pragma once

#include <algorithm>
#include <cmath>

namespace tw {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
    friend bool operator==(Vec3, Vec3) = default;
    Vec2 xy() const { return {x, y}; }
};

inline float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Right-handed: x cross y is +z, and swapping the arguments flips the sign.
inline Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float length(Vec3 a) { return std::sqrt(dot(a, a)); }
// t is not clamped: from 0 to 10, t = 1.5 gives 15.
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

/// Colour with components in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Color, Color) = default;
};

/// A rectangle in world units: centre and half extents.
struct Rect {
    Vec2 center;
    Vec2 half;
    bool contains(Vec2 p) const {
        // Points on the edge count as inside, so a rectangle with zero half extents still contains
        // its own centre.
        return std::abs(p.x - center.x) <= half.x && std::abs(p.y - center.y) <= half.y;
    }
    float left() const { return center.x - half.x; }
    float right() const { return center.x + half.x; }
    float bottom() const { return center.y - half.y; }
    float top() const { return center.y + half.y; }
    /// True when `inner` lies wholly inside this rectangle (within a hair).
    bool encloses(const Rect& inner) const {
        // The slack absorbs the rounding in centre plus or minus half, which could otherwise
        // reject a rectangle that shares an edge with this one.
        constexpr float eps = 1e-4f;
        return inner.left() >= left() - eps && inner.right() <= right() + eps && inner.bottom() >= bottom() - eps &&
               inner.top() <= top() + eps;
    }
    Rect intersect(const Rect& o) const;
};

inline Rect Rect::intersect(const Rect& o) const {
    const float l = std::max(left(), o.left()), r = std::min(right(), o.right());
    const float b = std::max(bottom(), o.bottom()), t = std::min(top(), o.top());
    // Rectangles that do not meet give an empty one at (l, b): x spans 0..2 and 5..6 make l = 5, r
    // = 2, so centre 5, half 0. Merely touching ones go on to the next line and also get a zero
    // extent.
    if (r < l || t < b) return {{l, b}, {0, 0}};
    // Back from edges to centre and half: x spans 0..4 and 2..10 share 2..4, stored as centre 3,
    // half 1.
    return {{(l + r) / 2, (b + t) / 2}, {(r - l) / 2, (t - b) / 2}};
}

}  // namespace tw
