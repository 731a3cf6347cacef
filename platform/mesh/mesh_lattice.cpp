// Normals on a geodesic mesh laid out as a lattice (MeshLattice): diamond by
// diamond on padded rows of x, y and z, with the neighbours past each
// diamond's edges taken from a halo table found once from the triangles.
//
// The sum of a vertex's triangles' cross products (p_k - v) x (p_k+1 - v) over
// its closed ring of neighbours p_0 .. p_5 is the ring's own vector area, and
// v drops out: split along p_0 p_3 into two quads it is
// (p_2 - p_0) x (p_3 - p_1) + (p_5 - p_3) x (p_0 - p_4). So every vertex's
// normal is a fixed stencil on the lattice, summing exactly the faces the
// general path scatters. At a corner with five neighbours the halo repeats one
// of them, which adds a triangle of no area.
#include <algorithm>
#include <array>

#include "mesh.h"
#include "mesh_lanes.h"

namespace tw {

int LatticeHalo::slot(int n, int i, int j) {
    if (j == -1 && i >= -1 && i < n) return i + 1;
    if (j == n && i >= 0 && i <= n) return n + 1 + i;
    if (i == -1 && j >= 0 && j < n) return 2 * (n + 1) + j;
    if (i == n && j >= 0 && j < n) return 3 * n + 2 + j;
    return -1;
}

std::uint32_t LatticeHalo::at(int d, int i, int j) const {
    if (i >= 0 && i < n && j >= 0 && j < n) return static_cast<std::uint32_t>((d * n + j) * n + i);
    return vertices[static_cast<std::size_t>(d * slot_count(n) + slot(n, i, j))];
}

namespace {

constexpr std::uint32_t kUnset = ~0u;

// Each vertex's triangles as (from, to) pairs of its neighbours, counter-clockwise; six at most here.
struct Fan {
    std::array<std::uint32_t, 6> from{}, to{};
    int count = 0;
    bool add(std::uint32_t a, std::uint32_t b) {
        if (count == 6 || std::find(from.begin(), from.begin() + count, a) != from.begin() + count) return false;
        from[static_cast<std::size_t>(count)] = a;
        to[static_cast<std::size_t>(count++)] = b;
        return true;
    }
    // The neighbours in turn: their count when they close into one ring of all the triangles, else 0.
    int ring(std::array<std::uint32_t, 6>& out) const {
        if (count < 3) return 0;
        std::uint32_t at = from[0];
        for (int k = 0; k < count; ++k) {
            out[static_cast<std::size_t>(k)] = at;
            const auto* next = std::find(from.begin(), from.begin() + count, at);
            if (next == from.begin() + count) return 0;
            at = to[static_cast<std::size_t>(next - from.begin())];
            if (at == from[0] && k + 1 != count) return 0;
        }
        return at == from[0] ? count : 0;
    }
};

}  // namespace

LatticeHalo LatticeHalo::build(const MeshLattice& lattice, std::size_t vertex_count,
                               const std::vector<std::uint32_t>& triangles) {
    const int n = lattice.n;
    const std::size_t owned = static_cast<std::size_t>(MeshLattice::kDiamonds) * static_cast<std::size_t>(n * n);
    if (n < 2 || vertex_count != owned + MeshLattice::kLone || triangles.size() != 3 * 2 * owned) return {};
    std::vector<Fan> fans(vertex_count);
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const std::uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        if (a >= vertex_count || b >= vertex_count || c >= vertex_count) return {};
        if (!fans[a].add(b, c) || !fans[b].add(c, a) || !fans[c].add(a, b)) return {};
    }
    LatticeHalo halo;
    halo.n = n;
    const int slots = slot_count(n);
    halo.vertices.assign(static_cast<std::size_t>(MeshLattice::kDiamonds * slots), kUnset);
    auto own = [n](int i, int j) { return i >= 0 && i < n && j >= 0 && j < n; };
    std::array<std::uint32_t, 6> ring{};
    for (int d = 0; d < MeshLattice::kDiamonds; ++d) {
        const auto base = static_cast<std::uint32_t>(d * n * n);
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const std::uint32_t v = base + static_cast<std::uint32_t>(j * n + i);
                const bool corner = i == 0 && j == 0;
                if (fans[v].ring(ring) != (corner ? 5 : 6)) return {};
                // Turn the ring so that it starts at a neighbour inside the diamond, at (i + 1, j) or (i - 1, j).
                const int first = own(i + 1, j) ? 0 : 3;
                const auto start = static_cast<std::uint32_t>(base + j * n + i + MeshLattice::kAround[first][0]);
                const auto found = std::find(ring.begin(), ring.begin() + (corner ? 5 : 6), start);
                if (found == ring.begin() + (corner ? 5 : 6)) return {};
                const auto r = static_cast<int>(found - ring.begin());
                for (int q = 0; q < 6; ++q) {
                    // A corner's ring has no (-1, -1): it repeats (-1, 0) there, a triangle of no area.
                    static constexpr int kCornerPlace[6] = {0, 1, 2, 3, 3, 4};
                    const int place = corner ? kCornerPlace[q] : (q - first + 6) % 6;
                    const std::uint32_t w = ring[static_cast<std::size_t>((r + place) % (corner ? 5 : 6))];
                    const int ti = i + MeshLattice::kAround[q][0], tj = j + MeshLattice::kAround[q][1];
                    if (own(ti, tj)) {
                        if (w != base + static_cast<std::uint32_t>(tj * n + ti)) return {};
                        continue;
                    }
                    std::uint32_t& held = halo.vertices[static_cast<std::size_t>(d * slots + slot(n, ti, tj))];
                    if (held != kUnset && held != w) return {};
                    held = w;
                }
            }
    }
    if (std::find(halo.vertices.begin(), halo.vertices.end(), kUnset) != halo.vertices.end()) return {};
    for (int k = 0; k < MeshLattice::kLone; ++k) {
        if (fans[owned + static_cast<std::size_t>(k)].ring(ring) != 5) return {};
        std::copy(ring.begin(), ring.begin() + 5, halo.lone_rings[k]);
    }
    return halo;
}

namespace {

// One diamond and its halo as three padded rows of x, y and z: (i, j) sits at (j + 1) * w + i + 1.
struct Padded {
    float* c[3];
    int w;
    float* at(int axis, int i, int j) const { return c[axis] + (j + 1) * w + i + 1; }
};

Padded padded(float* scratch, int n) {
    const int w = n + 2;
    return {{scratch, scratch + w * w, scratch + 2 * w * w}, w};
}

void put(const Padded& p, int i, int j, const Vec3& v) {
    *p.at(0, i, j) = v.x;
    *p.at(1, i, j) = v.y;
    *p.at(2, i, j) = v.z;
}

// The halo's places in the order of LatticeHalo::slot, each handed to `f(i, j, slot)`.
template <class F> void each_halo_place(int n, F&& f) {
    int s = 0;
    for (int i = -1; i < n; ++i) f(i, -1, s++);
    for (int i = 0; i <= n; ++i) f(i, n, s++);
    for (int j = 0; j < n; ++j) f(-1, j, s++);
    for (int j = 0; j < n; ++j) f(n, j, s++);
}

void fill_halo(const Padded& p, const LatticeHalo& halo, int d, const Vec3* positions) {
    const std::uint32_t* v = halo.vertices.data() + d * LatticeHalo::slot_count(halo.n);
    each_halo_place(halo.n, [&](int i, int j, int s) { put(p, i, j, positions[v[s]]); });
}

}  // namespace

// Plain floats, for any n and for targets without vector registers.
void Mesh::lattice_normals() {
    const int n = lattice_.n;
    const Padded p = padded(diamond_scratch_.data(), n);
    for (int d = 0; d < MeshLattice::kDiamonds; ++d) {
        const std::size_t base = static_cast<std::size_t>(d) * static_cast<std::size_t>(n * n);
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) put(p, i, j, positions_[base + static_cast<std::size_t>(j * n + i)]);
        fill_halo(p, halo_, d, positions_.data());
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                auto get = [&](int di, int dj) {
                    return Vec3{*p.at(0, i + di, j + dj), *p.at(1, i + di, j + dj), *p.at(2, i + di, j + dj)};
                };
                const Vec3 p0 = get(1, 0), p1 = get(1, 1), p2 = get(0, 1), p3 = get(-1, 0), p4 = get(-1, -1),
                           p5 = get(0, -1);
                normals_[base + static_cast<std::size_t>(j * n + i)] =
                    normalized(cross(p2 - p0, p3 - p1) + cross(p5 - p3, p0 - p4));
            }
    }
}

namespace {

// The stencil four columns at a time for a side of N vertices (a multiple of four), so that every
// neighbour is a load at a fixed offset from the block's own place in the padded rows.
template <int N> void diamonds_four_at_a_time(const Vec3* positions, Vec3* normals, const LatticeHalo& halo,
                                              float* scratch) {
    using lanes::Float4x3;
    constexpr int W = N + 2, kPlane = W * W;
    constexpr int kSlots = 4 * N + 2;
    auto get = [](const float* c, int di, int dj) {
        const float* f = c + dj * W + di;
        return Float4x3{load4(f), load4(f + kPlane), load4(f + 2 * kPlane)};
    };
    for (int d = 0; d < MeshLattice::kDiamonds; ++d) {
        const Vec3* own = positions + d * N * N;
        for (int j = 0; j < N; ++j)
            for (int i = 0; i < N; i += 4) {
                const Float4x3 v = lanes::load_xyz(own + j * N + i);
                float* c = scratch + (j + 1) * W + i + 1;
                store4(c, v.x);
                store4(c + kPlane, v.y);
                store4(c + 2 * kPlane, v.z);
            }
        // The halo in LatticeHalo::slot's order: rows -1 and n, then columns -1 and n.
        const std::uint32_t* h = halo.vertices.data() + d * kSlots;
        auto put = [&](int at, std::uint32_t v) {
            scratch[at] = positions[v].x;
            scratch[at + kPlane] = positions[v].y;
            scratch[at + 2 * kPlane] = positions[v].z;
        };
        for (int k = 0; k <= N; ++k) put(k, h[k]);
        for (int k = 0; k <= N; ++k) put((N + 1) * W + 1 + k, h[N + 1 + k]);
        for (int k = 0; k < N; ++k) put((k + 1) * W, h[2 * (N + 1) + k]);
        for (int k = 0; k < N; ++k) put((k + 1) * W + N + 1, h[3 * N + 2 + k]);
        // Up a column of blocks, p3 - p1 of one row is p4 - p0 of the next: with g = p1 - p3,
        // (p2 - p0) x (p3 - p1) + (p5 - p3) x (p0 - p4) is g x (p2 - p0) + (p5 - p3) x (the row below's g).
        Vec3* out = normals + d * N * N;
        for (int i = 0; i < N; i += 4) {
            const float* c = scratch + W + i + 1;
            Float4x3 below = get(c, 1, 0) - get(c, -1, -1);
            for (int j = 0; j < N; ++j, c += W) {
                const Float4x3 p3 = get(c, -1, 0);
                const Float4x3 g = get(c, 1, 1) - p3;
                lanes::store_normalized(out + j * N + i, lanes::cross4(g, get(c, 0, 1) - get(c, 1, 0)) +
                                                             lanes::cross4(get(c, 0, -1) - p3, below));
                below = g;
            }
        }
    }
}

}  // namespace

void Mesh::lattice_normals_four_at_a_time() {
    const Vec3* p = positions_.data();
    Vec3* out = normals_.data();
    float* s = diamond_scratch_.data();
    switch (lattice_.n) {
    case 4: return diamonds_four_at_a_time<4>(p, out, halo_, s);
    case 8: return diamonds_four_at_a_time<8>(p, out, halo_, s);
    case 16: return diamonds_four_at_a_time<16>(p, out, halo_, s);
    case 32: return diamonds_four_at_a_time<32>(p, out, halo_, s);
    case 64: return diamonds_four_at_a_time<64>(p, out, halo_, s);
    default: return lattice_normals();
    }
}

// The two vertices outside the diamonds, from their own rings.
void Mesh::lone_normals() {
    const std::size_t first = positions_.size() - MeshLattice::kLone;
    for (int k = 0; k < MeshLattice::kLone; ++k) {
        const Vec3 v = positions_[first + static_cast<std::size_t>(k)];
        const std::uint32_t* r = halo_.lone_rings[k];
        Vec3 sum;
        for (int e = 0; e < 5; ++e) sum = sum + cross(positions_[r[e]] - v, positions_[r[(e + 1) % 5]] - v);
        normals_[first + static_cast<std::size_t>(k)] = normalized(sum);
    }
}

}  // namespace tw
