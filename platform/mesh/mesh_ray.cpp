#include "mesh_ray.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tw {

namespace {

// Moller and Trumbore's test: the ray's distance and the hit's barycentric coordinates from
// three determinants, with no plane equation stored. 0 when the ray misses the triangle.
float triangle_hit(const Vec3* p, const std::uint32_t* corners, Vec3 origin, Vec3 direction) {
    const Vec3 a = p[corners[0]], e1 = p[corners[1]] - a, e2 = p[corners[2]] - a;
    const Vec3 h = cross(direction, e2);
    const float det = dot(e1, h);
    if (std::abs(det) < 1e-12f) return 0;  // the ray runs along the triangle's plane
    const float inv = 1 / det;
    const Vec3 s = origin - a;
    const float u = dot(s, h) * inv;
    if (u < 0 || u > 1) return 0;
    const Vec3 q = cross(s, e1);
    const float v = dot(direction, q) * inv;
    if (v < 0 || u + v > 1) return 0;
    const float along = dot(e2, q) * inv;
    return along > 0 ? along : 0;
}

void keep_nearer(std::optional<float>& nearest, float along) {
    if (along > 0 && (!nearest || along < *nearest)) nearest = along;
}

// About this many triangles to a group: enough that the spheres are few, few enough that a
// sphere a ray passes through costs little.
constexpr float kTrianglesPerGroup = 32;

// Triangles gathered by the cube of a coarse grid their middle falls in, the cube's side
// such that a patch of surface as wide holds about kTrianglesPerGroup of them.
void gather(const std::vector<Vec3>& p, const std::vector<std::uint32_t>& t, RayGroups& out) {
    out.groups.clear();
    out.triangles.clear();
    if (t.size() < 3 || p.empty()) return;
    Vec3 lo = p[0];
    for (const Vec3& v : p) lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
    double area = 0;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3)
        area += 0.5 * static_cast<double>(length(cross(p[t[i + 1]] - p[t[i]], p[t[i + 2]] - p[t[i]])));
    const std::size_t count = t.size() / 3;
    const float side = std::max(1e-6f, static_cast<float>(std::sqrt(kTrianglesPerGroup * area / static_cast<double>(count))));
    auto cell = [&](float v, float from) {
        return static_cast<std::uint32_t>(std::clamp((v - from) / side, 0.0f, 1023.0f));
    };
    std::vector<std::pair<std::uint32_t, std::uint32_t>> keyed;
    keyed.reserve(count);
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vec3 m = (p[t[i]] + p[t[i + 1]] + p[t[i + 2]]) * (1.0f / 3);
        keyed.emplace_back(cell(m.x, lo.x) << 20 | cell(m.y, lo.y) << 10 | cell(m.z, lo.z), static_cast<std::uint32_t>(i));
    }
    std::sort(keyed.begin(), keyed.end());
    for (std::size_t k = 0; k < keyed.size();) {
        std::size_t end = k;
        Vec3 mn = p[t[keyed[k].second]], mx = mn;
        for (; end < keyed.size() && keyed[end].first == keyed[k].first; ++end)
            for (int c = 0; c < 3; ++c) {
                const Vec3 v = p[t[keyed[end].second + static_cast<std::uint32_t>(c)]];
                mn = {std::min(mn.x, v.x), std::min(mn.y, v.y), std::min(mn.z, v.z)};
                mx = {std::max(mx.x, v.x), std::max(mx.y, v.y), std::max(mx.z, v.z)};
            }
        RayGroups::Group g;
        g.center = (mn + mx) * 0.5f;
        for (std::size_t j = k; j < end; ++j)
            for (int c = 0; c < 3; ++c)
                g.radius = std::max(g.radius, length(p[t[keyed[j].second + static_cast<std::uint32_t>(c)]] - g.center));
        g.radius = g.radius * 1.0001f + 1e-6f;  // so that rounding never leaves a corner outside
        g.first = static_cast<std::uint32_t>(out.triangles.size());
        g.count = static_cast<std::uint32_t>(end - k);
        for (std::size_t j = k; j < end; ++j) out.triangles.push_back(keyed[j].second);
        out.groups.push_back(g);
        k = end;
    }
}

}  // namespace

const RayGroups& Mesh::ray_groups() const {
    if (!ray_groups_.built) {
        gather(positions_, triangles_, ray_groups_);
        ray_groups_.built = true;
    }
    return ray_groups_;
}

std::optional<float> ray_hit(const Mesh& mesh, Vec3 origin, Vec3 direction) {
    const RayGroups& r = mesh.ray_groups();
    const Vec3* p = mesh.positions().data();
    const std::uint32_t* t = mesh.triangles().data();
    const float dd = dot(direction, direction);
    std::optional<float> nearest;
    for (const RayGroups::Group& g : r.groups) {
        // The group's sphere: missed by the ray's line, wholly behind the origin, or beyond a hit already found.
        const Vec3 to = g.center - origin;
        const float r2 = g.radius * g.radius, off2 = dot(cross(to, direction), cross(to, direction));
        if (off2 > r2 * dd) continue;
        const float b = dot(to, direction);
        if (b < 0 && dot(to, to) > r2) continue;
        if (nearest && b - std::sqrt(r2 * dd - off2) > *nearest * dd) continue;
        for (std::uint32_t k = g.first; k < g.first + g.count; ++k)
            keep_nearer(nearest, triangle_hit(p, t + r.triangles[k], origin, direction));
    }
    return nearest;
}

std::optional<float> ray_hit_each_triangle(const Mesh& mesh, Vec3 origin, Vec3 direction) {
    const auto& t = mesh.triangles();
    std::optional<float> nearest;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3)
        keep_nearer(nearest, triangle_hit(mesh.positions().data(), t.data() + i, origin, direction));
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
