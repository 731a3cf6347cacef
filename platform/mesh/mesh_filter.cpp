/*
 * Gives each mesh holder its own copy of a mesh built from shape parameters, and registers the
 * fields of holder and renderer with their help texts. mesh() looks in a process-wide store of
 * built shapes, builds there on a miss, then copies the result into the object. set_shape() only
 * marks that copy stale, so the next mesh() call replaces it.
 */
#include "mesh_filter.h"

#include <map>
#include <tuple>

#include "../scene/object.h"

namespace tw {

namespace {
// Shapes are built once per set of parameters; every holder copies its own instance.
const Mesh& shared_mesh(const BlobShape& s) {
    using Key = std::tuple<std::string, int, int, float, float, float, float, float, int, float>;
    static std::map<Key, Mesh> built;
    const Key key{s.outline, s.rings, s.segments, s.size.x, s.size.y, s.size.z, s.underside, s.puff, s.points, s.dent};
    auto it = built.find(key);
    if (it == built.end()) it = built.emplace(key, make_blob(s)).first;
    // The reference stays valid because std::map never moves its nodes and nothing is erased here.
    return it->second;
}
}  // namespace

Mesh& MeshFilter::mesh() {
    // Later calls return the same instance with its deformations kept; a field written directly
    // after the build has no effect until built_ is cleared.
    if (!built_) {
        mesh_ = shared_mesh(shape());
        built_ = true;
    }
    return mesh_;
}

void MeshFilter::set_shape(const BlobShape& s) {
    outline = s.outline;
    rings = s.rings;
    segments = s.segments;
    size = s.size;
    underside = s.underside;
    puff = s.puff;
    points = s.points;
    dent = s.dent;
    // The old mesh stays in mesh_ until the next mesh() call overwrites it, which also changes
    // what an earlier reference shows.
    built_ = false;
}

void MeshFilter::describe(TypeBuilder<MeshFilter>& t) {
    // The defaults quoted in these texts repeat the header's initialisers, so change both
    // together.
    t.field("outline", &MeshFilter::outline, "\"circle\", \"star\" or \"heart\"; circle by default")
        .field("rings", &MeshFilter::rings, "rings of vertices between the poles; 39 by default", Range{1, 256})
        .field("segments", &MeshFilter::segments, "vertices per ring; 64 by default", Range{3, 512})
        .field("size", &MeshFilter::size, "half widths in x and y and the top's height, local units")
        .field("underside", &MeshFilter::underside, "depth of the underside as a part of the top's height; 0.3")
        .field("puff", &MeshFilter::puff, "below 1 flattens the sides towards a cushion; 0.6 by default")
        .field("points", &MeshFilter::points, "star points; 5 by default")
        .field("dent", &MeshFilter::dent, "depth of the star's notches, 0..1; 0.35 by default");
}

void MeshRenderer::describe(TypeBuilder<MeshRenderer>& t) {
    t.field("material", &MeshRenderer::material, "matcap picture, tint, base colour, glitter")
        .field("sorting_order", &MeshRenderer::sorting_order, "higher draws on top; 50 by default")
        .field("enabled", &MeshRenderer::enabled, "shown; true by default");
}

}  // namespace tw
