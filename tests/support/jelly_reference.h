// The soft body's frame written the plain way, one JellyVertex at a time: the
// measure that the Jellyfier's flat-array frame is checked and timed against.
#pragma once

#include <cstdint>
#include <vector>

#include "slime/body/jelly_vertex.h"
#include "platform/mesh/mesh.h"

namespace slime {

class JellyReference {
public:
    /// Takes the rest shape and the triangles of `mesh`.
    explicit JellyReference(const tw::Mesh& mesh);

    /// One press at a world point of `body` (its to_local for every vertex, the power function every time).
    void press(const tw::GameObject& body, tw::Vec3 point, float pressure, float targetElevation, float follow,
               float maxFollow, float aoe, float sum, float dt);
    /// Spring, damping, integration, then bounds, face-scattered normals and per-triangle tangents.
    void step(float bounceSpeed, float stiffness, float dt);
    /// Every vertex put back on its rest position with no velocity, as a settled body is.
    void rest();
    /// The largest distance from rest and the largest speed along any axis, over all vertices.
    float farthest_from_rest() const;
    float fastest() const;

    const std::vector<JellyVertex>& vertices() const { return vertices_; }
    const std::vector<tw::Vec3>& normals() const { return normals_; }
    const std::vector<tw::Vec4>& tangents() const { return tangents_; }
    const tw::Bounds& bounds() const { return bounds_; }

private:
    void refresh_surface();  // bounds, normals and tangents from the current positions

    std::vector<JellyVertex> vertices_;
    std::vector<std::uint32_t> triangles_;
    std::vector<tw::Vec2> uvs_;
    std::vector<tw::Vec3> normals_;
    std::vector<tw::Vec4> tangents_;
    std::vector<tw::Vec3> bitangents_;
    bool welded_seam_;  // u runs round the body and starts again at the seam
    bool top_pole_, bottom_pole_;
    tw::Bounds bounds_;
};

}  // namespace slime
