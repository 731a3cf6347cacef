#include "mesh.h"

#include <algorithm>
#include <cstring>

#include "../core/float4.h"
#include "mesh_lanes.h"

namespace tw {

Mesh::Mesh(std::vector<Vec3> positions, std::vector<Vec2> uvs, std::vector<std::uint32_t> triangles,
           const MeshGrid* grid)
    : positions_(std::move(positions)), uvs_(std::move(uvs)), triangles_(std::move(triangles)) {
    uvs_.resize(positions_.size());
    normals_.resize(positions_.size());
    tangents_.resize(positions_.size());
    bitangent_scratch_.resize(positions_.size());
    if (grid && grid->rings > 0 && grid->segments > 2) {
        grid_ = *grid;
        face_scratch_.resize(static_cast<std::size_t>(2 * (grid_.rings - 1) * grid_.segments + 2 * grid_.segments));
        // Rings whose columns come in fours take the four-at-a-time path: three padded rings of
        // x, y and z.
        if (kFloat4InRegisters && grid_.segments % 4 == 0 && grid_.rings >= 2)
            row_scratch_.resize(static_cast<std::size_t>(3 * 3 * (grid_.segments + 2)));
    }
    recalculate_bounds();
    recalculate_normals();
}

Mesh::Mesh(std::vector<Vec3> positions, std::vector<Vec2> uvs, std::vector<std::uint32_t> triangles,
           const MeshLattice& lattice)
    : positions_(std::move(positions)), uvs_(std::move(uvs)), triangles_(std::move(triangles)) {
    uvs_.resize(positions_.size());
    normals_.resize(positions_.size());
    tangents_.resize(positions_.size());
    bitangent_scratch_.resize(positions_.size());
    halo_ = LatticeHalo::build(lattice, positions_.size(), triangles_);
    if (halo_.n > 0) {
        lattice_ = lattice;
        const auto w = static_cast<std::size_t>(lattice.n + 2);
        diamond_scratch_.resize(3 * w * w);
    }
    recalculate_bounds();
    recalculate_normals();
}

void Mesh::copy_positions(std::vector<Vec3>& out) const {
    out.resize(positions_.size());
    std::copy(positions_.begin(), positions_.end(), out.begin());
}

bool Mesh::set_positions(std::span<const Vec3> positions) {
    if (positions.size() != positions_.size()) return false;
    ray_groups_.built = false;
    // A plain four-float copy: the vertex arrays are small enough that a library call's set-up shows.
    const float* from = &positions.data()->x;
    float* to = &positions_.data()->x;
    const std::size_t floats = 3 * positions.size();
    std::size_t i = 0;
    for (; i + 4 <= floats; i += 4) store4(to + i, load4(from + i));
    for (; i < floats; ++i) to[i] = from[i];
    return true;
}

void Mesh::recalculate_bounds() {
    if (positions_.empty()) {
        bounds_ = {};
        return;
    }
    // Four vertices are twelve floats, three lanes of four: lane j of block k always holds the
    // same axis, (4k + j) mod 3, so the lanes keep running minima and maxima on their own.
    const float* p = &positions_[0].x;
    const std::size_t floats = positions_.size() * 3;
    const Float4 first[3] = {Float4{p[0], p[1], p[2], p[0]}, Float4{p[1], p[2], p[0], p[1]},
                             Float4{p[2], p[0], p[1], p[2]}};
    Float4 lo0 = first[0], lo1 = first[1], lo2 = first[2], hi0 = lo0, hi1 = lo1, hi2 = lo2;
    std::size_t i = 0;
    for (; i + 12 <= floats; i += 12) {
        const Float4 a = load4(p + i), b = load4(p + i + 4), c = load4(p + i + 8);
        lo0 = min4(lo0, a), hi0 = max4(hi0, a);
        lo1 = min4(lo1, b), hi1 = max4(hi1, b);
        lo2 = min4(lo2, c), hi2 = max4(hi2, c);
    }
    const Float4 lo[3] = {lo0, lo1, lo2}, hi[3] = {hi0, hi1, hi2};
    float mn[3] = {p[0], p[1], p[2]}, mx[3] = {p[0], p[1], p[2]};
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 4; ++j) {
            const int axis = (4 * k + j) % 3;
            mn[axis] = std::min(mn[axis], lo[k][j]);
            mx[axis] = std::max(mx[axis], hi[k][j]);
        }
    for (; i < floats; ++i) {
        mn[i % 3] = std::min(mn[i % 3], p[i]);
        mx[i % 3] = std::max(mx[i % 3], p[i]);
    }
    bounds_ = {{mn[0], mn[1], mn[2]}, {mx[0], mx[1], mx[2]}};
}

namespace {
inline Vec3 face(const Vec3& a, const Vec3& b, const Vec3& c) { return cross(b - a, c - a); }

void normalize_all(std::vector<Vec3>& normals) {
    for (Vec3& n : normals) {
        const float l2 = dot(n, n);
        n = l2 > 0 ? n * (1 / std::sqrt(l2)) : Vec3{0, 0, 0};
    }
}
}  // namespace

void Mesh::recalculate_normals() {
    if (lattice_.n > 0) {
        if (kFloat4InRegisters && lattice_.n % 4 == 0)
            lattice_normals_four_at_a_time();
        else
            lattice_normals();
        return lone_normals();
    }
    if (!row_scratch_.empty()) return grid_normals_four_at_a_time();
    if (grid_.rings > 0)
        grid_normals();
    else
        scatter_normals();
    normalize_all(normals_);
}

namespace {
using lanes::cross4;
using lanes::Float4x3;

// One ring as three padded rows of x, y and z: column m sits at m + 1, with column S - 1 copied
// in front and column 0 behind, so that the neighbours m - 1 and m + 1 of any block of four
// columns are plain loads across the seam.
struct Ring {
    float* c[3];
    Float4x3 at(int m) const { return {load4(c[0] + m + 1), load4(c[1] + m + 1), load4(c[2] + m + 1)}; }
};

void wrap(const Ring& r, int S) {
    for (float* row : r.c) {
        row[0] = row[S];
        row[S + 1] = row[1];
    }
}

void put_ring(const Ring& r, const Vec3* ring, int S) {
    for (int m = 0; m < S; m += 4) {
        const Float4x3 v = lanes::load_xyz(ring + m);
        store4(r.c[0] + m + 1, v.x);
        store4(r.c[1] + m + 1, v.y);
        store4(r.c[2] + m + 1, v.z);
    }
    wrap(r, S);
}

void put_point(const Ring& r, Vec3 p, int S) {
    std::fill(r.c[0], r.c[0] + S + 2, p.x);
    std::fill(r.c[1], r.c[1] + S + 2, p.y);
    std::fill(r.c[2], r.c[2] + S + 2, p.z);
}

void copy_ring(const Ring& to, const Ring& from, int S) {
    for (int a = 0; a < 3; ++a) std::copy(from.c[a], from.c[a] + S + 2, to.c[a]);
}

// A pole's fan of triangles round its ring, summed: (pole, v(m), v(m + 1)) at the top,
// (v(m), pole, v(m + 1)) at the bottom.
Vec3 fan_sum(const Ring& ring, Vec3 pole, bool top, int S) {
    const Float4x3 P{splat4(pole.x), splat4(pole.y), splat4(pole.z)};
    Float4x3 sum{splat4(0), splat4(0), splat4(0)};
    for (int m = 0; m < S; m += 4) {
        const Float4x3 v = ring.at(m), next = ring.at(m + 1);
        sum = sum + (top ? cross4(v - P, next - P) : cross4(P - v, next - v));
    }
    return {sum.x[0] + sum.x[1] + sum.x[2] + sum.x[3], sum.y[0] + sum.y[1] + sum.y[2] + sum.y[3],
            sum.z[0] + sum.z[1] + sum.z[2] + sum.z[3]};
}
}  // namespace

// The lattice's stencil (mesh_lattice.cpp) on the grid, four columns at a time: column m of ring
// k is (i, j) = (m, k), and its ring of neighbours is the lattice's, run the other way round seen
// from outside. The ring above the first is the top pole repeated (a fan's triangles and one of no
// area), or the first ring again where there is no pole (triangles of no area); the same below.
void Mesh::grid_normals_four_at_a_time() {
    const int R = grid_.rings, S = grid_.segments, W = S + 2;
    const int base = grid_.top_pole ? 1 : 0;
    float* s = row_scratch_.data();
    // Rings k - 1, k and k + 1 take turns in three slots.
    auto slot = [&](int k) {
        float* r = s + static_cast<std::size_t>(3 * W * ((k + 1) % 3));
        return Ring{{r, r + W, r + 2 * W}};
    };
    const Vec3* p = positions_.data();
    auto ring = [&](int k) { return p + base + k * S; };
    put_ring(slot(0), ring(0), S);
    if (grid_.top_pole)
        put_point(slot(-1), p[0], S);
    else
        copy_ring(slot(-1), slot(0), S);
    for (int k = 0; k < R; ++k) {
        if (k + 1 < R)
            put_ring(slot(k + 1), ring(k + 1), S);
        else if (grid_.bottom_pole)
            put_point(slot(R), positions_.back(), S);
        else
            copy_ring(slot(R), slot(R - 1), S);
        const Ring up = slot(k - 1), at = slot(k), down = slot(k + 1);
        Vec3* out = normals_.data() + base + k * S;
        for (int m = 0; m < S; m += 4) {
            const Float4x3 p0 = at.at(m + 1), p1 = down.at(m + 1), p2 = down.at(m), p3 = at.at(m - 1),
                           p4 = up.at(m - 1), p5 = up.at(m);
            lanes::store_normalized(out + m, cross4(p3 - p1, p2 - p0) + cross4(p0 - p4, p5 - p3));
        }
        if (k == 0 && grid_.top_pole) normals_[0] = normalized(fan_sum(at, p[0], true, S));
        if (k == R - 1 && grid_.bottom_pole) normals_.back() = normalized(fan_sum(at, positions_.back(), false, S));
    }
}

void Mesh::scatter_normals() {
    std::fill(normals_.begin(), normals_.end(), Vec3{});
    for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const std::uint32_t i0 = triangles_[t], i1 = triangles_[t + 1], i2 = triangles_[t + 2];
        const Vec3 f = face(positions_[i0], positions_[i1], positions_[i2]);
        normals_[i0] = normals_[i0] + f;
        normals_[i1] = normals_[i1] + f;
        normals_[i2] = normals_[i2] + f;
    }
}

// The grid's triangles (see shapes.cpp): a top fan (pole, v(0,m), v(0,m+1)); per quad of
// rings k, k+1 at column m with a = v(k,m), b = v(k,m+1), c = v(k+1,m+1), d = v(k+1,m) the
// two triangles (a, d, c) and (a, c, b); a bottom fan (v(R-1,m), pole, v(R-1,m+1)). Each
// vertex gathers the faces it belongs to, so nothing is scattered.
void Mesh::grid_normals() {
    const int R = grid_.rings, S = grid_.segments;
    const int base = grid_.top_pole ? 1 : 0;
    const Vec3* p = positions_.data();
    auto v = [&](int k, int m) -> const Vec3& { return p[base + k * S + m]; };
    Vec3* f1 = face_scratch_.data();                  // (a, d, c) of quad row q at column m
    Vec3* f2 = f1 + static_cast<std::size_t>((R - 1) * S);  // (a, c, b)
    Vec3* top = f2 + static_cast<std::size_t>((R - 1) * S);
    Vec3* bottom = top + S;
    for (int q = 0; q + 1 < R; ++q) {
        for (int m = 0; m < S; ++m) {
            const int mn = m + 1 == S ? 0 : m + 1;
            const Vec3 &a = v(q, m), &b = v(q, mn), &c = v(q + 1, mn), &d = v(q + 1, m);
            f1[q * S + m] = face(a, d, c);
            f2[q * S + m] = face(a, c, b);
        }
    }
    for (int m = 0; m < S; ++m) {
        const int mn = m + 1 == S ? 0 : m + 1;
        top[m] = grid_.top_pole ? face(p[0], v(0, m), v(0, mn)) : Vec3{};
        bottom[m] = grid_.bottom_pole ? face(v(R - 1, m), p[positions_.size() - 1], v(R - 1, mn)) : Vec3{};
    }
    for (int k = 0; k < R; ++k) {
        Vec3* out = normals_.data() + base + k * S;
        for (int m = 0; m < S; ++m) {
            const int mp = m == 0 ? S - 1 : m - 1;
            Vec3 n;
            if (k == 0) {
                n = top[m] + top[mp];
            } else {
                const int q = (k - 1) * S;
                n = f1[q + mp] + f2[q + mp] + f1[q + m];
            }
            if (k == R - 1) {
                n = n + bottom[m] + bottom[mp];
            } else {
                const int q = k * S;
                n = n + f1[q + m] + f2[q + m] + f2[q + mp];
            }
            out[m] = n;
        }
    }
    if (grid_.top_pole) {
        Vec3 n;
        for (int m = 0; m < S; ++m) n = n + top[m];
        normals_[0] = n;
    }
    if (grid_.bottom_pole) {
        Vec3 n;
        for (int m = 0; m < S; ++m) n = n + bottom[m];
        normals_.back() = n;
    }
}

const std::vector<Vec4>& Mesh::tangents() const {
    if (tangents_stale_) compute_tangents();
    return tangents_;
}

void unwrap_seam(float (&u)[3]) {
    // Sorted, the three leave three gaps round the turn; the largest one is where the seam may pass.
    int lo = 0, mid = 1, hi = 2;
    if (u[lo] > u[mid]) std::swap(lo, mid);
    if (u[mid] > u[hi]) std::swap(mid, hi);
    if (u[lo] > u[mid]) std::swap(lo, mid);
    const float below = u[mid] - u[lo], above = u[hi] - u[mid], round = 1 - (u[hi] - u[lo]);
    if (round >= below && round >= above) return;
    u[lo] += 1;
    if (above > below) u[mid] += 1;
}

// Per-triangle UV derivatives summed at the corners, then made orthogonal to the normal.
void Mesh::compute_tangents() const {
    tangents_stale_ = false;
    std::fill(bitangent_scratch_.begin(), bitangent_scratch_.end(), Vec3{});
    std::vector<Vec4>& t = tangents_;
    std::fill(t.begin(), t.end(), Vec4{});
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const std::uint32_t i0 = triangles_[i], i1 = triangles_[i + 1], i2 = triangles_[i + 2];
        const Vec3 e1 = positions_[i1] - positions_[i0], e2 = positions_[i2] - positions_[i0];
        float u[3] = {uvs_[i0].x, uvs_[i1].x, uvs_[i2].x};
        if (grid_.rings > 0) unwrap_seam(u);
        const Vec2 d1{u[1] - u[0], uvs_[i1].y - uvs_[i0].y}, d2{u[2] - u[0], uvs_[i2].y - uvs_[i0].y};
        const float det = d1.x * d2.y - d2.x * d1.y;
        if (std::abs(det) < 1e-12f) continue;
        const float r = 1 / det;
        const Vec3 sdir = (e1 * d2.y - e2 * d1.y) * r, tdir = (e2 * d1.x - e1 * d2.x) * r;
        for (std::uint32_t k : {i0, i1, i2}) {
            t[k] = {t[k].x + sdir.x, t[k].y + sdir.y, t[k].z + sdir.z, 0};
            bitangent_scratch_[k] = bitangent_scratch_[k] + tdir;
        }
    }
    for (std::size_t k = 0; k < t.size(); ++k) {
        const Vec3 n = normals_[k], s{t[k].x, t[k].y, t[k].z};
        const Vec3 o = normalized(s - n * dot(n, s));
        const float w = dot(cross(n, s), bitangent_scratch_[k]) < 0 ? -1.0f : 1.0f;
        t[k] = {o.x, o.y, o.z, w};
    }
    // Round a single pole u turns a whole circle: its triangles' directions cancel, and it has none.
    if (grid_.top_pole) t.front() = {0, 0, 0, 1};
    if (grid_.bottom_pole) t.back() = {0, 0, 0, 1};
}

}  // namespace tw
