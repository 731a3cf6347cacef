#include "shapes.h"

#include <cmath>
#include <numbers>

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

}  // namespace

Mesh make_blob(const BlobShape& s) {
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

}  // namespace tw
