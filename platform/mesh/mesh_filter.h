// The mesh holder and the mesh renderer of a scene object.
#pragma once

#include "../scene/component.h"
#include "../scenefile/registry.h"
#include "material.h"
#include "shapes.h"

namespace tw {

/// Holds the object's own mesh instance, built from shape parameters: changing it changes no other object.
class MeshFilter : public Component {
public:
    // Scene data: the body the mesh is built from (see BlobShape for each value's meaning).
    std::string outline = "circle";
    int rings = 39, segments = 64;
    Vec3 size{1, 1, 1};
    float underside = 0.3f, puff = 0.6f;
    int points = 5;
    float dent = 0.35f;
    bool geodesic = false;
    int detail = 4;

    BlobShape shape() const { return {outline, rings, segments, size, underside, puff, points, dent, geodesic, detail}; }

    /// The object's own mesh (built on first use).
    Mesh& mesh();
    /// The shape as built, before anything deformed the object's own mesh (shared by every holder of the shape).
    const Mesh& rest_mesh() const;
    /// Replaces the shape (tests, tools); the mesh is built again.
    void set_shape(const BlobShape& s);

    MeshFilter() = default;
    /// A copy builds its own mesh from the same shape.
    MeshFilter(const MeshFilter& o)
        : Component(o), outline(o.outline), rings(o.rings), segments(o.segments), size(o.size),
          underside(o.underside), puff(o.puff), points(o.points), dent(o.dent),
          geodesic(o.geodesic), detail(o.detail) {}
    void awake() override { mesh(); }
    static void describe(TypeBuilder<MeshFilter>& t);

private:
    Mesh mesh_;
    bool built_ = false;
};

/// Draws the mesh of its object's MeshFilter in the draw list's `sorting_order` slot.
class MeshRenderer : public Component {
public:
    Material material;
    int sorting_order = 50;  ///< higher draws on top; 50 by default (above sprites, below UI)

    static void describe(TypeBuilder<MeshRenderer>& t);
};

}  // namespace tw
