/*
 * Moves each vertex of a soft body on its own, then rebuilds the surface from all of them
 * together. A press goes to the vertices alone and leaves bounds, normals and tangents as they
 * were, until the next step or return to rest recomputes them from the current positions.
 */
#include "jelly_reference.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/object.h"

namespace slime {

// Sizes the normal, tangent and bitangent arrays to the vertex count but computes nothing into
// them, so step() or rest() must run once before they or the bounds are read. Without a grid on
// the mesh, the seam and pole flags are all false.
JellyReference::JellyReference(const tw::Mesh& mesh)
    : triangles_(mesh.triangles()), uvs_(mesh.uvs()), normals_(mesh.positions().size()),
      tangents_(mesh.positions().size()), bitangents_(mesh.positions().size()), welded_seam_(mesh.grid() != nullptr),
      top_pole_(mesh.grid() && mesh.grid()->top_pole), bottom_pole_(mesh.grid() && mesh.grid()->bottom_pole) {
    const auto& p = mesh.positions();
    for (std::size_t i = 0; i < p.size(); ++i) vertices_.emplace_back(static_cast<int>(i), p[i], p[i], tw::Vec3{});
}

void JellyReference::press(const tw::GameObject& body, tw::Vec3 point, float pressure, float targetElevation,
                           float follow, float maxFollow, float aoe, float sum, float dt) {
    for (JellyVertex& v : vertices_)
        v.ApplyPressureToVertex(body, point, pressure, targetElevation, follow, maxFollow, aoe, sum, dt);
}

void JellyReference::step(float bounceSpeed, float stiffness, float dt) {
    for (JellyVertex& v : vertices_) {
        // The order matters: the position moves with the velocity that these two calls have
        // already changed in the same step, so moving first would give different numbers.
        v.UpdateVelocity(bounceSpeed, dt);
        v.Settle(stiffness, dt);
        v.currentVertexPosition = v.currentVertexPosition + v.currentVelocity * dt;
    }
    refresh_surface();
}

void JellyReference::rest() {
    for (JellyVertex& v : vertices_) {
        v.currentVertexPosition = v.initialVertexPosition;
        v.currentVelocity = {};
    }
    refresh_surface();
}

float JellyReference::farthest_from_rest() const {
    float most = 0;
    for (const JellyVertex& v : vertices_) {
        const tw::Vec3 d = v.GetCurrentDisplacement();
        // Compares single axes, not the length of the vector: a displacement of (3, -4, 0) counts
        // as 4, not 5.
        most = std::max({most, std::abs(d.x), std::abs(d.y), std::abs(d.z)});
    }
    return most;
}

float JellyReference::fastest() const {
    float most = 0;
    for (const JellyVertex& v : vertices_) {
        const tw::Vec3 s = v.currentVelocity;
        most = std::max({most, std::abs(s.x), std::abs(s.y), std::abs(s.z)});
    }
    return most;
}

void JellyReference::refresh_surface() {
    // Starting from a real vertex keeps the origin out of the box when the body lies away from it.
    // It also means the mesh must have at least one vertex.
    bounds_ = {vertices_[0].currentVertexPosition, vertices_[0].currentVertexPosition};
    for (const JellyVertex& v : vertices_) {
        const tw::Vec3 c = v.currentVertexPosition;
        bounds_.min = {std::min(bounds_.min.x, c.x), std::min(bounds_.min.y, c.y), std::min(bounds_.min.z, c.z)};
        bounds_.max = {std::max(bounds_.max.x, c.x), std::max(bounds_.max.y, c.y), std::max(bounds_.max.z, c.z)};
    }
    std::fill(normals_.begin(), normals_.end(), tw::Vec3{});
    std::fill(tangents_.begin(), tangents_.end(), tw::Vec4{});
    std::fill(bitangents_.begin(), bitangents_.end(), tw::Vec3{});
    for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const std::uint32_t i[3] = {triangles_[t], triangles_[t + 1], triangles_[t + 2]};
        const tw::Vec3 a = vertices_[i[0]].currentVertexPosition, b = vertices_[i[1]].currentVertexPosition,
                       c = vertices_[i[2]].currentVertexPosition;
        // Left unnormalized: its length is twice the triangle's area, so larger faces weigh more
        // in the normals of their corners.
        const tw::Vec3 face = tw::cross(b - a, c - a);
        float u[3] = {uvs_[i[0]].x, uvs_[i[1]].x, uvs_[i[2]].x};
        // On a welded seam one triangle can hold u values from both ends of the range, such as
        // 0.95 and 0, and their plain difference would run the wrong way round the body.
        if (welded_seam_) tw::unwrap_seam(u);
        const tw::Vec2 d1{u[1] - u[0], uvs_[i[1]].y - uvs_[i[0]].y}, d2{u[2] - u[0], uvs_[i[2]].y - uvs_[i[0]].y};
        const float det = d1.x * d2.y - d2.x * d1.y;
        // A triangle with no area in uv space would divide by zero; with r = 0 it adds nothing to
        // the tangents, while its normal still counts. With uvs (0,0), (1,0), (0,1) det is 1, so
        // sdir is b - a and tdir is c - a.
        const float r = std::abs(det) < 1e-12f ? 0.0f : 1 / det;
        const tw::Vec3 sdir = ((b - a) * d2.y - (c - a) * d1.y) * r, tdir = ((c - a) * d1.x - (b - a) * d2.x) * r;
        for (std::uint32_t k : i) {
            normals_[k] = normals_[k] + face;
            tangents_[k] = {tangents_[k].x + sdir.x, tangents_[k].y + sdir.y, tangents_[k].z + sdir.z, 0};
            bitangents_[k] = bitangents_[k] + tdir;
        }
    }
    for (std::size_t k = 0; k < normals_.size(); ++k) {
        const tw::Vec3 n = tw::normalized(normals_[k]);
        normals_[k] = n;
        const tw::Vec3 s{tangents_[k].x, tangents_[k].y, tangents_[k].z};
        // Removing the part of s along the normal leaves a tangent that lies in the surface. The w
        // below keeps the side of the summed bitangent, -1 where the uv mapping is mirrored.
        const tw::Vec3 o = tw::normalized(s - n * tw::dot(n, s));
        tangents_[k] = {o.x, o.y, o.z, tw::dot(tw::cross(n, s), bitangents_[k]) < 0 ? -1.0f : 1.0f};
    }
    // A single pole has no u direction.
    if (top_pole_) tangents_.front() = {0, 0, 0, 1};
    // Relies on the vertex order of the mesh: the top pole is the first vertex and the bottom pole
    // the last.
    if (bottom_pole_) tangents_.back() = {0, 0, 0, 1};
}

}  // namespace slime
