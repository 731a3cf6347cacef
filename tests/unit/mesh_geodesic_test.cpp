// The slime's geodesic body: closed, pole-free, evenly spread, and a press at
// its top draws as a smooth dimple (the drawn normals follow the dented surface).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/mesh/mesh_ray.h"
#include "platform/mesh/shapes.h"
#include "slime/body/jellyfier.h"

namespace {

using tw::Vec3;

constexpr float kDt = 1.0f / 60;

tw::BlobShape slime_shape(bool geodesic) {
    tw::BlobShape s;
    s.geodesic = geodesic;
    s.detail = 4;
    s.size = {1.85f, 1.85f, 0.95f};
    s.underside = 0.25f;
    return s;
}

TEST(GeodesicBlob, isClosedWithOutwardFacesAndNoVertexAtTheTop) {
    const tw::Mesh mesh = tw::make_blob(slime_shape(true));
    EXPECT_EQ(mesh.vertex_count(), 10 * 256 + 2);
    // Closed: every edge is shared by exactly two faces, once in each direction.
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
    const auto& t = mesh.triangles();
    for (std::size_t i = 0; i + 2 < t.size(); i += 3)
        for (int k = 0; k < 3; ++k) ++edges[{t[i + k], t[i + (k + 1) % 3]}];
    for (const auto& [e, n] : edges) {
        EXPECT_EQ(n, 1);
        EXPECT_EQ(edges.count({e.second, e.first}), 1u);
    }
    float nearest_to_axis = 1e9f;
    for (int i = 0; i < mesh.vertex_count(); ++i) {
        const Vec3 p = mesh.positions()[static_cast<std::size_t>(i)], n = mesh.normals()[static_cast<std::size_t>(i)];
        EXPECT_GT(tw::dot(n, p - Vec3{0, 0, 0.1f}), 0) << i;
        if (p.z > 0) nearest_to_axis = std::min(nearest_to_axis, std::hypot(p.x, p.y));
    }
    EXPECT_GT(nearest_to_axis, 0.02f);  // the top is the middle of a face
}

// The longest edge on the visible top is at most twice the shortest: no fan of slivers anywhere.
TEST(GeodesicBlob, spreadsItsVerticesEvenlyOverTheTop) {
    for (bool geodesic : {true, false}) {
        const tw::Mesh mesh = tw::make_blob(slime_shape(geodesic));
        const auto& p = mesh.positions();
        const auto& t = mesh.triangles();
        float shortest = 1e9f, longest = 0;
        for (std::size_t i = 0; i + 2 < t.size(); i += 3)
            for (int k = 0; k < 3; ++k) {
                const Vec3 a = p[t[i + k]], b = p[t[i + (k + 1) % 3]];
                if (a.z < 0.3f || b.z < 0.3f) continue;
                shortest = std::min(shortest, tw::length(a - b));
                longest = std::max(longest, tw::length(a - b));
            }
        if (geodesic)
            EXPECT_LT(longest / shortest, 2.0f);
        else
            EXPECT_GT(longest / shortest, 10.0f);  // the grid's rings crowd at the pole
    }
}

// A finger held at the top for half a second with a slime type's values. Every vertex moves on
// its own, so the dented surface is known at any rest point. The drawn normal of a triangle is
// its corners' normals blended; the angle between it and the true normal of the dented
// surface, over the corners and the middle of every triangle in the dimple (root mean square),
// says how smooth the dimple looks: a star at a pole is a fan of long slivers whose blend
// misses the dent's curve.
struct Press {
    const char* type;
    float pressure, elevation, aoe, sum, bounce, stiffness;
};

float dimple_normal_error_degrees(const tw::BlobShape& shape, const Press& press) {
    tw::Mesh mesh = tw::make_blob(shape);
    const std::vector<Vec3> rest = mesh.positions();
    // The rest surface at polar angle phi and turn t (the round outline), and the angles of a point over it.
    auto surface = [&](float phi, float t) {
        const float spread = std::pow(std::sin(phi), shape.puff);
        return Vec3{std::cos(t) * spread * shape.size.x, std::sin(t) * spread * shape.size.y,
                    std::pow(std::cos(phi), shape.puff) * shape.size.z};
    };
    auto angles = [&](Vec3 p) {
        const float r = std::min(1.0f, std::hypot(p.x, p.y) / shape.size.x);
        return std::pair{std::asin(std::pow(r, 1 / shape.puff)), std::atan2(p.y, p.x)};
    };
    const Vec3 finger{0.05f, 0.08f, shape.size.z};
    // Probes: corners and middles of the triangles in the dimple, each as three rest points (the
    // point and a small step along the surface each way), with the drawn normal's vertices.
    struct Probe {
        std::uint32_t a, b, c;  // drawn normal: the sum of these vertices' normals
    };
    std::vector<Probe> probes;
    std::vector<Vec3> points;
    auto probe = [&](Vec3 where, Probe drawn) {
        const auto [phi, t] = angles(where);
        const float h = 0.004f;
        points.push_back(surface(phi, t));
        if (phi < h) {  // at the axis: two steps down from it, a quarter turn apart
            points.push_back(surface(h, 0));
            points.push_back(surface(h, std::numbers::pi_v<float> / 2));
        } else {
            points.push_back(surface(phi + h, t));
            points.push_back(surface(phi, t + h / std::sin(phi)));
        }
        probes.push_back(drawn);
    };
    const auto& tris = mesh.triangles();
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        const std::uint32_t a = tris[i], b = tris[i + 1], c = tris[i + 2];
        const Vec3 middle = (rest[a] + rest[b] + rest[c]) * (1.0f / 3);
        if (middle.z < 0.5f || tw::length(middle - finger) > 0.9f) continue;
        probe(middle, {a, b, c});
        for (std::uint32_t v : {a, b, c}) probe(rest[v], {v, v, v});
    }
    std::vector<Vec3> body = rest, body_v(rest.size()), extra = points, extra_v(points.size());
    for (int frame = 0; frame < 30; ++frame) {
        slime::press_vertices(body.data(), rest.data(), body_v.data(), body.size(), finger, press.pressure,
                              press.elevation, 0, 0, press.aoe, press.sum, kDt);
        slime::spring_vertices(body.data(), rest.data(), body_v.data(), body.size(), press.bounce, press.stiffness, kDt);
        slime::press_vertices(extra.data(), points.data(), extra_v.data(), extra.size(), finger, press.pressure,
                              press.elevation, 0, 0, press.aoe, press.sum, kDt);
        slime::spring_vertices(extra.data(), points.data(), extra_v.data(), extra.size(), press.bounce,
                               press.stiffness, kDt);
    }
    mesh.set_positions(body);
    mesh.recalculate_normals();
    const auto& n = mesh.normals();
    double sq = 0;
    for (std::size_t k = 0; k < probes.size(); ++k) {
        const Vec3 o = extra[3 * k], a = extra[3 * k + 1], b = extra[3 * k + 2];
        Vec3 truth = tw::normalized(tw::cross(a - o, b - o));
        if (truth.z < 0) truth = truth * -1;
        const Vec3 drawn = tw::normalized(n[probes[k].a] + n[probes[k].b] + n[probes[k].c]);
        const float c = std::clamp(tw::dot(truth, drawn), -1.0f, 1.0f);
        sq += std::pow(std::acos(c) * 180 / std::numbers::pi_v<double>, 2);
    }
    return static_cast<float>(std::sqrt(sq / static_cast<double>(probes.size())));
}

TEST(GeodesicBlob, aPressAtTheTopDrawsASmoothDimpleOnEveryType) {
    // The scene's values of the clear, cloud and butter slimes.
    for (const Press& p : {Press{"clear", 7, -0.0589f, 2, 0.25f, 220, 2.5f}, Press{"cloud", 3, -0.06f, 1, 0.8f, 45, 6},
                           Press{"butter", 4, -0.0598f, 1.5f, 0.586f, 70, 8}}) {
        const float geodesic = dimple_normal_error_degrees(slime_shape(true), p);
        const float grid = dimple_normal_error_degrees(slime_shape(false), p);
        std::printf("%s: drawn normals off the dented surface (rms): geodesic %.2f deg, grid %.2f deg\n", p.type,
                    static_cast<double>(geodesic), static_cast<double>(grid));
        EXPECT_LT(geodesic, 2.0f) << p.type;
        EXPECT_GT(grid, 2 * geodesic) << p.type;  // the measure sees the pole's star
    }
}

// A press lands where the finger's ray meets the body, near side first, from inside or out;
// a ray that grazes past the outline goes to the rim vertex nearest to it.
TEST(MeshRay, findsTheNearSideOfTheBodyAndTheRimVertexARayGrazesPast) {
    const tw::Mesh mesh = tw::make_blob(slime_shape(true));
    struct Case {
        Vec3 origin, direction;
        float expected;  // distance along the direction; 0: a miss
    };
    for (const Case& c : {Case{{0, 0, 5}, {0, 0, -1}, 5 - 0.95f}, Case{{0, 0, 5}, {0, 0, -2}, (5 - 0.95f) / 2},
                          Case{{0, 0, -3}, {0, 0, 1}, 3 - 0.95f * 0.25f}, Case{{0, 0, 0}, {0, 0, 1}, 0.95f},
                          Case{{0, 0, 5}, {0, 0, 1}, 0}, Case{{3, 0, 5}, {0, 0, -1}, 0}}) {
        const auto along = tw::ray_hit(mesh, c.origin, c.direction);
        if (c.expected == 0) {
            EXPECT_FALSE(along.has_value());
        } else {
            ASSERT_TRUE(along.has_value());
            EXPECT_NEAR(*along, c.expected, 0.01f);
        }
    }
    const Vec3 rim = tw::nearest_vertex_to_ray(mesh, {-1.9f, 0, 5}, {0, 0, -1});
    EXPECT_LT(rim.x, -1.8f);
    EXPECT_LT(std::abs(rim.y), 0.1f);
}

}  // namespace
