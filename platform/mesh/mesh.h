// A triangle mesh: positions, UVs, triangles and the normals, tangents and
// bounds derived from them. Storage is sized once when the mesh is built, so
// writing positions and recomputing what follows from them allocates nothing.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "../core/math.h"

namespace tw {

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    friend bool operator==(Vec4, Vec4) = default;
};

/// An axis-aligned box in the mesh's own space.
struct Bounds {
    Vec3 min, max;
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 extents() const { return (max - min) * 0.5f; }
};

/// How a latitude-longitude mesh lays its vertices out: an optional single vertex at
/// each pole, then `rings` rings of `segments` vertices each (the seam is welded: the
/// last vertex of a ring joins the first). Knowing it lets normals be summed row by row.
struct MeshGrid {
    int rings = 0, segments = 0;
    bool top_pole = false, bottom_pole = false;
};

/// How a geodesic mesh lays its vertices out: ten diamonds (two faces of a subdivided icosahedron
/// each) of n x n vertices, diamond after diamond and row after row, then two lone vertices. Vertex
/// (i, j) of diamond d is d * n * n + j * n + i; its neighbours are (i+1, j), (i+1, j+1), (i, j+1),
/// (i-1, j), (i-1, j-1), (i, j-1), counter-clockwise seen from outside, those past the diamond's
/// edges in other diamonds; (0, 0) is one of the icosahedron's corners, with five neighbours.
/// Knowing it lets normals be summed diamond by diamond, four columns at a time.
struct MeshLattice {
    int n = 0;  ///< vertices along a diamond's side
    static constexpr int kDiamonds = 10, kLone = 2;
    /// The six neighbour offsets of a vertex, counter-clockwise.
    static constexpr int kAround[6][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 0}, {-1, -1}, {0, -1}};
};

/// The neighbours past a lattice's diamond edges, found from the triangles: for every diamond the
/// vertices on its halo, the places (i or j at -1 or n) its own vertices' neighbours fall on.
struct LatticeHalo {
    int n = 0;
    /// Diamond after diamond, slot_count(n) each (see slot()).
    std::vector<std::uint32_t> vertices;
    /// Each lone vertex's five neighbours in turn, counter-clockwise.
    std::uint32_t lone_rings[MeshLattice::kLone][5] = {};

    /// The halo's places in order: row -1 (i from -1 to n - 1), row n (i from 0 to n), column -1 and
    /// column n (j from 0 to n - 1); -1 for a place that is not on it.
    static int slot(int n, int i, int j);
    static int slot_count(int n) { return 4 * n + 2; }
    /// The vertex at (i, j) of diamond d, inside it or on its halo.
    std::uint32_t at(int d, int i, int j) const;
    /// Built from the triangles; n is 0 when they do not form the lattice the layout claims.
    static LatticeHalo build(const MeshLattice& lattice, std::size_t vertex_count,
                             const std::vector<std::uint32_t>& triangles);
};

/// Triangles gathered by place, each group with a sphere round it, so that a ray need test only the
/// triangles of the groups it passes through (mesh_ray.h).
struct RayGroups {
    struct Group {
        Vec3 center;
        float radius = 0;
        std::uint32_t first = 0, count = 0;  ///< a run of `triangles`
    };
    std::vector<Group> groups;
    std::vector<std::uint32_t> triangles;  ///< each triangle's first place in Mesh::triangles(), group after group
};

class Mesh {
public:
    Mesh() = default;
    /// Builds the mesh; `grid`, when given, must describe how `positions` and `triangles` are laid out.
    Mesh(std::vector<Vec3> positions, std::vector<Vec2> uvs, std::vector<std::uint32_t> triangles,
         const MeshGrid* grid = nullptr);
    /// A geodesic mesh laid out as `lattice`; when the triangles do not fit it, normals take the general path.
    Mesh(std::vector<Vec3> positions, std::vector<Vec2> uvs, std::vector<std::uint32_t> triangles,
         const MeshLattice& lattice);

    int vertex_count() const { return static_cast<int>(positions_.size()); }
    const std::vector<Vec3>& positions() const { return positions_; }
    const std::vector<Vec2>& uvs() const { return uvs_; }
    const std::vector<std::uint32_t>& triangles() const { return triangles_; }
    const std::vector<Vec3>& normals() const { return normals_; }
    /// Tangents from the UVs (w is the handedness), brought up to date when read.
    const std::vector<Vec4>& tangents() const;
    const Bounds& bounds() const { return bounds_; }
    const MeshGrid* grid() const { return grid_.rings > 0 ? &grid_ : nullptr; }
    /// The lattice the normals are summed on, when the mesh was built as one and its triangles fit it.
    const MeshLattice* lattice() const { return lattice_.n > 0 ? &lattice_ : nullptr; }
    const LatticeHalo& lattice_halo() const { return halo_; }

    /// Fills `out` (sized to the vertex count) with the current positions.
    void copy_positions(std::vector<Vec3>& out) const;
    /// Replaces every position; false (and nothing changed) when the count differs.
    bool set_positions(std::span<const Vec3> positions);
    void recalculate_bounds();
    /// Area-weighted vertex normals (each triangle adds its face's cross product to its corners).
    void recalculate_normals();
    /// Marks the tangents stale; they are computed when next read.
    void recalculate_tangents() { tangents_stale_ = true; }
    /// The triangles gathered for ray tests, built when first asked and again after the positions change.
    const RayGroups& ray_groups() const;

private:
    void grid_normals();
    void grid_normals_four_at_a_time();
    void scatter_normals();
    void lattice_normals();
    void lattice_normals_four_at_a_time();
    void lone_normals();
    void compute_tangents() const;

    std::vector<Vec3> positions_;
    std::vector<Vec2> uvs_;
    std::vector<std::uint32_t> triangles_;
    std::vector<Vec3> normals_;
    std::vector<Vec3> face_scratch_;  // two face normals per grid quad
    std::vector<float> row_scratch_;  // padded rows of x, y and z for four columns at a time
    mutable std::vector<Vec4> tangents_;
    mutable std::vector<Vec3> bitangent_scratch_;
    mutable bool tangents_stale_ = true;
    Bounds bounds_;
    MeshGrid grid_;
    MeshLattice lattice_;
    LatticeHalo halo_;
    std::vector<float> diamond_scratch_;  // one diamond and its halo as padded rows of x, y and z
    // Built when a ray first asks; a copy starts without them and builds its own when asked.
    struct RayGroupsWhenAsked : RayGroups {
        bool built = false;
        RayGroupsWhenAsked() = default;
        RayGroupsWhenAsked(const RayGroupsWhenAsked&) {}
        RayGroupsWhenAsked& operator=(const RayGroupsWhenAsked&) {
            RayGroups::operator=(RayGroups{});
            built = false;
            return *this;
        }
    };
    mutable RayGroupsWhenAsked ray_groups_;
};

/// Texture coordinates across a welded seam, where u runs from 0 to just under 1 and starts again: moves
/// the three corners' u of a triangle by whole turns so that they lie together the short way round.
void unwrap_seam(float (&u)[3]);

inline Vec3 normalized(Vec3 v) {
    const float l = length(v);
    return l > 0 ? v * (1 / l) : Vec3{0, 0, 0};
}

}  // namespace tw
