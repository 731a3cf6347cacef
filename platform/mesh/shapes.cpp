#include "shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace tw {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The outline's point at angle t (radians), about unit size.
Vec2 outline_point(const BlobShape& s, float t) {
    if (s.outline == "star") {
        const float wave = 0.5f + 0.5f * std::cos(static_cast<float>(s.points) * (t - kPi / 2));
        const float r = 1 - s.dent + s.dent * wave * wave;
        return {r * std::cos(t), r * std::sin(t)};
    }
    if (s.outline == "heart") {
        // The classic heart curve, turned so that t = pi/2 is the cleft at the top.
        const float u = t - kPi / 2;
        const float x = 16 * std::pow(std::sin(u), 3.0f);
        const float y = 13 * std::cos(u) - 5 * std::cos(2 * u) - 2 * std::cos(3 * u) - std::cos(4 * u);
        return {-x / 17, (y + 2.5f) / 17};
    }
    return {std::cos(t), std::sin(t)};
}

float signed_pow(float v, float e) { return std::copysign(std::pow(std::abs(v), e), v); }

// Where the body's surface lies at polar angle phi (0 at the top) and outline angle t.
Vec3 surface_point(const BlobShape& s, float phi, float t) {
    const Vec2 o = outline_point(s, t);
    const float spread = std::pow(std::max(0.0f, std::sin(phi)), s.puff);  // sin(pi) is a hair below 0 in floats
    const float c = std::cos(phi);
    const float height = signed_pow(c, s.puff) * s.size.z * (c >= 0 ? 1 : s.underside);
    return {o.x * spread * s.size.x, o.y * spread * s.size.y, height};
}

Mesh make_grid_blob(const BlobShape& s);
Mesh make_geodesic_blob(const BlobShape& s);

}  // namespace

Mesh make_blob(const BlobShape& s) { return s.geodesic ? make_geodesic_blob(s) : make_grid_blob(s); }

namespace {

Mesh make_grid_blob(const BlobShape& s) {
    const int R = std::max(1, s.rings), S = std::max(3, s.segments);
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    positions.reserve(static_cast<std::size_t>(2 + R * S));
    auto height = [&](float c) { return signed_pow(c, s.puff) * s.size.z * (c >= 0 ? 1 : s.underside); };
    positions.push_back({0, 0, height(1)});
    uvs.push_back({0.5f, 0});
    for (int k = 0; k < R; ++k) {
        const float phi = kPi * static_cast<float>(k + 1) / static_cast<float>(R + 1);
        const float spread = std::pow(std::sin(phi), s.puff);
        for (int j = 0; j < S; ++j) {
            const float t = 2 * kPi * static_cast<float>(j) / static_cast<float>(S);
            const Vec2 o = outline_point(s, t);
            positions.push_back({o.x * spread * s.size.x, o.y * spread * s.size.y, height(std::cos(phi))});
            uvs.push_back({static_cast<float>(j) / S, static_cast<float>(k + 1) / (R + 1)});
        }
    }
    positions.push_back({0, 0, height(-1)});
    uvs.push_back({0.5f, 1});

    auto v = [&](int k, int m) { return static_cast<std::uint32_t>(1 + k * S + (m % S)); };
    const auto bottom = static_cast<std::uint32_t>(positions.size() - 1);
    std::vector<std::uint32_t> tris;
    tris.reserve(static_cast<std::size_t>(6 * R * S));
    for (int m = 0; m < S; ++m) tris.insert(tris.end(), {0, v(0, m), v(0, m + 1)});
    for (int k = 0; k + 1 < R; ++k) {
        for (int m = 0; m < S; ++m) {
            const auto a = v(k, m), b = v(k, m + 1), c = v(k + 1, m + 1), d = v(k + 1, m);
            tris.insert(tris.end(), {a, d, c, a, c, b});
        }
    }
    for (int m = 0; m < S; ++m) tris.insert(tris.end(), {v(R - 1, m), bottom, v(R - 1, m + 1)});
    const MeshGrid grid{R, S, true, true};
    return Mesh(std::move(positions), std::move(uvs), std::move(tris), &grid);
}

// The puffed profile bunches a uniform angle's points near the rim and spreads them thin on the
// flat top. This table maps a polar angle to the one whose point lies as far along the surface
// (from the top) as the angle is along a half circle, so that vertices sit evenly on the body.
class EvenAngles {
public:
    explicit EvenAngles(const BlobShape& s) {
        BlobShape round = s;
        round.outline = "circle";
        round.size.x = round.size.y = 0.5f * (s.size.x + s.size.y);
        length_[0] = 0;
        Vec3 before = surface_point(round, 0, 0);
        for (int k = 1; k <= kSteps; ++k) {
            const Vec3 p = surface_point(round, kPi * static_cast<float>(k) / kSteps, 0);
            length_[static_cast<std::size_t>(k)] = length_[static_cast<std::size_t>(k - 1)] + length(p - before);
            before = p;
        }
    }
    float operator()(float phi) const {
        const float want = length_.back() * std::clamp(phi / kPi, 0.0f, 1.0f);
        const auto at = std::upper_bound(length_.begin(), length_.end(), want);
        const auto k = std::clamp<std::ptrdiff_t>(at - length_.begin(), 1, kSteps);
        const float a = length_[static_cast<std::size_t>(k - 1)], b = length_[static_cast<std::size_t>(k)];
        const float f = b > a ? (want - a) / (b - a) : 0;
        return kPi * (static_cast<float>(k - 1) + f) / kSteps;
    }

private:
    static constexpr int kSteps = 2048;
    std::array<float, kSteps + 1> length_{};
};

// A unit icosahedron turned so that the middle of a face, not a vertex, points up (+z); every face
// winds counter-clockwise seen from outside.
void icosahedron(std::vector<Vec3>& points, std::vector<std::uint32_t>& tris) {
    const float g = (1 + std::sqrt(5.0f)) / 2;
    const Vec3 corners[12] = {{-1, g, 0}, {1, g, 0}, {-1, -g, 0}, {1, -g, 0}, {0, -1, g}, {0, 1, g},
                              {0, -1, -g}, {0, 1, -g}, {g, 0, -1}, {g, 0, 1}, {-g, 0, -1}, {-g, 0, 1}};
    tris = {0, 11, 5, 0, 5, 1, 0, 1, 7, 0, 7, 10, 0, 10, 11, 1, 5, 9, 5, 11, 4, 11, 10, 2, 10, 7, 6, 7, 1, 8,
            3, 9, 4, 3, 4, 2, 3, 2, 6, 3, 6, 8, 3, 8, 9, 4, 9, 5, 2, 4, 11, 6, 2, 10, 8, 6, 7, 9, 8, 1};
    const Vec3 up = normalized(corners[0] + corners[11] + corners[5]);
    const Vec3 side = normalized(cross(up, corners[0]));
    const Vec3 front = cross(side, up);
    for (const Vec3& c : corners) {
        const Vec3 n = normalized(c);
        points.push_back({dot(n, side), dot(n, front), dot(n, up)});
    }
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
        const Vec3 a = points[tris[t]], b = points[tris[t + 1]], c = points[tris[t + 2]];
        if (dot(cross(b - a, c - a), a + b + c) < 0) std::swap(tris[t + 1], tris[t + 2]);
    }
}

// The icosahedron as ten diamonds, each two faces that share an edge, and two lone corners.
// Corner 0 and its opposite are the lone ones; around corner 0 lie u_0 .. u_4 counter-clockwise
// and below them l_0 .. l_4. Upper diamond k has the corners a = u_k, b = l_k, c = corner 0,
// d = u_k+1, lower diamond k has a = l_k, b = the opposite corner, c = u_k+1, d = l_k+1: each
// is faces (a, b, d) and (a, d, c), and owns its corner a and its edges a b and a c.
struct Diamond {
    std::uint32_t a, b, c, d;
};

struct Icosahedron {
    std::vector<Vec3> points;
    std::array<Diamond, MeshLattice::kDiamonds> diamonds{};
    std::uint32_t top = 0, bottom = 0;
};

Icosahedron diamonds_of_icosahedron() {
    Icosahedron ico;
    std::vector<std::uint32_t> tris;
    icosahedron(ico.points, tris);
    // The third corner of the face that holds the directed edge a -> b.
    auto third = [&](std::uint32_t a, std::uint32_t b) {
        for (std::size_t t = 0; t + 2 < tris.size(); t += 3)
            for (int k = 0; k < 3; ++k)
                if (tris[t + k] == a && tris[t + (k + 1) % 3] == b) return tris[t + (k + 2) % 3];
        return a;
    };
    std::uint32_t u[5], l[5];
    u[0] = tris[1] == 0 ? tris[2] : tris[1];  // a neighbour of corner 0 (tris[0] is 0)
    for (int k = 1; k < 5; ++k) u[k] = third(0, u[k - 1]);
    for (int k = 0; k < 5; ++k) l[k] = third(u[(k + 1) % 5], u[k]);
    ico.top = 0;
    ico.bottom = third(l[1], l[0]);
    for (int k = 0; k < 5; ++k) {
        ico.diamonds[static_cast<std::size_t>(k)] = {u[k], l[k], 0, u[(k + 1) % 5]};
        ico.diamonds[static_cast<std::size_t>(5 + k)] = {l[k], ico.bottom, u[(k + 1) % 5], l[(k + 1) % 5]};
    }
    return ico;
}

// The unit sphere's points of one diamond split n times along each side, (n + 1) x (n + 1) with its
// far edges: every new point is the middle of an edge of the coarser split pushed out onto the
// sphere, as splitting every triangle in four again and again places them. A point on an edge
// depends only on that edge's ends, so two diamonds find their shared edge's points alike.
std::vector<Vec3> split_diamond(const Icosahedron& ico, const Diamond& dm, int n) {
    const int w = n + 1;
    std::vector<Vec3> p(static_cast<std::size_t>(w * w));
    auto at = [&](int i, int j) -> Vec3& { return p[static_cast<std::size_t>(j * w + i)]; };
    at(0, 0) = ico.points[dm.a];
    at(n, 0) = ico.points[dm.b];
    at(0, n) = ico.points[dm.c];
    at(n, n) = ico.points[dm.d];
    for (int h = n; h > 1; h /= 2) {
        const int s = h / 2;
        for (int j = 0; j <= n; j += s)
            for (int i = 0; i <= n; i += s) {
                const bool odd_i = i % h != 0, odd_j = j % h != 0;
                if (!odd_i && !odd_j) continue;
                // Along a row, along a column, or along the diagonal the cells are split on.
                const int di = odd_i ? s : 0, dj = odd_j ? s : 0;
                at(i, j) = normalized(at(i - di, j - dj) + at(i + di, j + dj));
            }
    }
    return p;
}

// Where vertex (i, j) of diamond k is kept, for i and j in 0..n: a diamond keeps the vertices with
// i and j below n; its far corners and edges belong to the diamonds around it, or are lone.
std::uint32_t lattice_index(int k, int i, int j, int n) {
    const int upper = k < 5, next = (k % 5 + 1) % 5;
    auto own = [n](int diamond, int x, int y) { return static_cast<std::uint32_t>((diamond * n + y) * n + x); };
    const auto lone = static_cast<std::uint32_t>(MeshLattice::kDiamonds * n * n);
    if (i < n && j < n) return own(k, i, j);
    if (i == n && j == n) return own(upper ? next : 5 + next, 0, 0);         // d
    if (j == n && i == 0) return upper ? lone : own(next, 0, 0);             // c
    if (j == n) return upper ? own(next, 0, n - i) : own(next, i, 0);        // edge c d
    if (j == 0) return upper ? own(5 + k % 5, 0, 0) : lone + 1;              // b
    return upper ? own(5 + k % 5, 0, j) : own(5 + next, n - j, 0);          // edge b d
}

Mesh make_geodesic_blob(const BlobShape& s) {
    const int n = 1 << std::clamp(s.detail, 1, 6);
    const Icosahedron ico = diamonds_of_icosahedron();
    std::vector<Vec3> sphere(static_cast<std::size_t>(MeshLattice::kDiamonds * n * n + MeshLattice::kLone));
    std::vector<std::uint32_t> tris;
    tris.reserve(static_cast<std::size_t>(MeshLattice::kDiamonds * 6 * n * n));
    for (int k = 0; k < MeshLattice::kDiamonds; ++k) {
        const std::vector<Vec3> split = split_diamond(ico, ico.diamonds[static_cast<std::size_t>(k)], n);
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) sphere[lattice_index(k, i, j, n)] = split[static_cast<std::size_t>(j * (n + 1) + i)];
        auto v = [&](int i, int j) { return lattice_index(k, i, j, n); };
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) tris.insert(tris.end(), {v(i, j), v(i + 1, j), v(i + 1, j + 1), v(i, j), v(i + 1, j + 1), v(i, j + 1)});
    }
    sphere[sphere.size() - 2] = ico.points[ico.top];
    sphere.back() = ico.points[ico.bottom];
    const EvenAngles even(s);
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    positions.reserve(sphere.size());
    uvs.reserve(sphere.size());
    for (const Vec3& d : sphere) {
        const float phi = std::acos(std::clamp(d.z, -1.0f, 1.0f)), t = std::atan2(d.y, d.x);
        positions.push_back(surface_point(s, even(phi), t));
        uvs.push_back({t / (2 * kPi) + (t < 0 ? 1.0f : 0.0f), phi / kPi});
    }
    return Mesh(std::move(positions), std::move(uvs), std::move(tris), MeshLattice{n});
}

}  // namespace

}  // namespace tw
