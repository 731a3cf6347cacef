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
        // Rings whose columns come in fours take the four-at-a-time path: nine padded rows of
        // x, y and z (two rings, a pole's fan, and the quads' sums of two rings of quads).
        if (kFloat4InRegisters && grid_.segments % 4 == 0 && grid_.rings >= 2) row_scratch_.resize(static_cast<std::size_t>(9 * 3 * (grid_.segments + 4)));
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
// One ring (or a row of faces) as three padded rows of floats, x, y and z: column m sits at
// m + 1, with column S - 1 copied in front and column 0 behind, so that the neighbours m - 1
// and m + 1 of any block of four columns are plain loads across the seam.
struct Rows {
    float* c[3];
    void wrap(int S) {
        for (float* r : c) {
            r[0] = r[S];
            r[S + 1] = r[1];
        }
    }
    Float4 at(int axis, int m) const { return load4(c[axis] + m + 1); }
    void put(int axis, int m, Float4 v) { store4(c[axis] + m + 1, v); }
};

using lanes::cross4;
using lanes::Float4x3;
using lanes::store_normalized;

inline Float4x3 get(const Rows& r, int m) { return {r.at(0, m), r.at(1, m), r.at(2, m)}; }
inline void put(Rows& r, int m, const Float4x3& v) {
    r.put(0, m, v.x);
    r.put(1, m, v.y);
    r.put(2, m, v.z);
}

void load_ring(const Vec3* ring, int S, Rows& out) {
    for (int m = 0; m < S; m += 4) put(out, m, lanes::load_xyz(ring + m));
    out.wrap(S);
}
}  // namespace

// The same sums as grid_normals, four columns at a time on rows of x, y and z. A quad's two
// triangles (a, d, c) and (a, c, b) together give (c - a) x (b - d), so each quad costs two cross
// products, and each vertex adds four terms: the quad above-left whole, the (a, d, c) triangle of
// the quad above, the quad below whole and the (a, c, b) triangle of the quad below-left.
void Mesh::grid_normals_four_at_a_time() {
    const int R = grid_.rings, S = grid_.segments, W = S + 4;
    const int base = grid_.top_pole ? 1 : 0;
    float* s = row_scratch_.data();
    auto rows = [&](int k) {
        float* r = s + static_cast<std::size_t>(3 * k * W);
        return Rows{{r, r + W, r + 2 * W}};
    };
    Rows ring_a = rows(0), ring_b = rows(1), fan = rows(2);
    Rows qd[2] = {rows(3), rows(4)}, f1[2] = {rows(5), rows(6)}, f2[2] = {rows(7), rows(8)};
    const Vec3* p = positions_.data();
    const Vec3 top = p[0], bottom = p[positions_.size() - 1];
    Vec3 pole_sum{};
    load_ring(p + base, S, ring_a);
    auto fan_row = [&](const Rows& ring, Vec3 pole, bool is_top) {
        const Float4x3 P{splat4(pole.x), splat4(pole.y), splat4(pole.z)};
        for (int m = 0; m < S; m += 4) {
            const Float4x3 v = get(ring, m), vn = get(ring, m + 1);
            put(fan, m, is_top ? cross4(v - P, vn - P) : cross4(P - v, vn - v));
        }
        fan.wrap(S);
        pole_sum = {};
        for (int m = 0; m < S; ++m) pole_sum = pole_sum + Vec3{fan.c[0][m + 1], fan.c[1][m + 1], fan.c[2][m + 1]};
    };
    for (int k = 0; k < R; ++k) {
        const int now = k & 1, before = now ^ 1;
        if (k + 1 < R) {
            load_ring(p + base + (k + 1) * S, S, ring_b);
            for (int m = 0; m < S; m += 4) {
                const Float4x3 a = get(ring_a, m), b = get(ring_a, m + 1), d = get(ring_b, m), c = get(ring_b, m + 1);
                const Float4x3 e1 = c - a, quad = cross4(e1, b - d), adc = cross4(d - a, e1);
                put(qd[now], m, quad);
                put(f1[now], m, adc);
                put(f2[now], m, quad - adc);
            }
            qd[now].wrap(S);
            f1[now].wrap(S);
            f2[now].wrap(S);
        }
        const bool top_fan = k == 0 && grid_.top_pole, bottom_fan = k == R - 1 && grid_.bottom_pole;
        if (top_fan) {
            fan_row(ring_a, top, true);
            normals_[0] = pole_sum;
        }
        if (bottom_fan) {
            fan_row(ring_a, bottom, false);
            normals_.back() = pole_sum;
        }
        Vec3* out = normals_.data() + base + k * S;
        for (int m = 0; m < S; m += 4) {
            const Float4x3 zero{splat4(0), splat4(0), splat4(0)};
            Float4x3 n = zero;
            if (k > 0) n = get(qd[before], m - 1) + get(f1[before], m);
            if (top_fan) n = get(fan, m) + get(fan, m - 1);
            if (k + 1 < R) n = n + get(qd[now], m) + get(f2[now], m - 1);
            if (bottom_fan) n = n + get(fan, m) + get(fan, m - 1);
            store_normalized(out + m, n);
        }
        std::swap(ring_a, ring_b);
    }
    if (grid_.top_pole) normals_[0] = normalized(normals_[0]);
    if (grid_.bottom_pole) normals_.back() = normalized(normals_.back());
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
