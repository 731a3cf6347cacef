#include "mesh_ray.h"

#include <cmath>

namespace tw {

// Moller and Trumbore's test: the ray's distance and the hit's barycentric coordinates from
// three determinants, with no plane equation stored.
std::optional<float> ray_hit(const Mesh& mesh, Vec3 origin, Vec3 direction) {
    const auto& p = mesh.positions();
    const auto& t = mesh.triangles();
    std::optional<float> nearest;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vec3 a = p[t[i]], e1 = p[t[i + 1]] - a, e2 = p[t[i + 2]] - a;
        const Vec3 h = cross(direction, e2);
        const float det = dot(e1, h);
        if (std::abs(det) < 1e-12f) continue;  // the ray runs along the triangle's plane
        const float inv = 1 / det;
        const Vec3 s = origin - a;
        const float u = dot(s, h) * inv;
        if (u < 0 || u > 1) continue;
        const Vec3 q = cross(s, e1);
        const float v = dot(direction, q) * inv;
        if (v < 0 || u + v > 1) continue;
        const float along = dot(e2, q) * inv;
        if (along > 0 && (!nearest || along < *nearest)) nearest = along;
    }
    return nearest;
}

Vec3 nearest_vertex_to_ray(const Mesh& mesh, Vec3 origin, Vec3 direction) {
    const Vec3 d = normalized(direction);
    Vec3 best{};
    float best_d2 = INFINITY;
    for (const Vec3& v : mesh.positions()) {
        const Vec3 off = v - origin;
        const Vec3 across = off - d * dot(off, d);
        const float d2 = dot(across, across);
        if (d2 < best_d2) best_d2 = d2, best = v;
    }
    return best;
}

}  // namespace tw
