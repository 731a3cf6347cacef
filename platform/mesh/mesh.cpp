#include "mesh.h"

#include <algorithm>
#include <cstring>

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
    std::memcpy(positions_.data(), positions.data(), positions.size_bytes());
    return true;
}

void Mesh::recalculate_bounds() {
    if (positions_.empty()) {
        bounds_ = {};
        return;
    }
    float lo[3] = {positions_[0].x, positions_[0].y, positions_[0].z}, hi[3] = {lo[0], lo[1], lo[2]};
    const float* p = &positions_[0].x;
    const std::size_t n = positions_.size() * 3;
    for (std::size_t i = 0; i < n; i += 3) {
        for (int c = 0; c < 3; ++c) {
            lo[c] = std::min(lo[c], p[i + c]);
            hi[c] = std::max(hi[c], p[i + c]);
        }
    }
    bounds_ = {{lo[0], lo[1], lo[2]}, {hi[0], hi[1], hi[2]}};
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
    if (grid_.rings > 0)
        grid_normals();
    else
        scatter_normals();
    normalize_all(normals_);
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

// Per-triangle UV derivatives summed at the corners, then made orthogonal to the normal.
void Mesh::compute_tangents() const {
    tangents_stale_ = false;
    std::fill(bitangent_scratch_.begin(), bitangent_scratch_.end(), Vec3{});
    std::vector<Vec4>& t = tangents_;
    std::fill(t.begin(), t.end(), Vec4{});
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const std::uint32_t i0 = triangles_[i], i1 = triangles_[i + 1], i2 = triangles_[i + 2];
        const Vec3 e1 = positions_[i1] - positions_[i0], e2 = positions_[i2] - positions_[i0];
        const Vec2 d1 = uvs_[i1] - uvs_[i0], d2 = uvs_[i2] - uvs_[i0];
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
}

}  // namespace tw
