// A ray tests only the triangles of the groups whose sphere it passes through:
// on every body the toy has, from far and near, inside and out, it finds what
// testing every triangle finds, and after the mesh moves it still does.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/mesh/mesh_ray.h"
#include "platform/mesh/shapes.h"

namespace {

using tw::Vec3;

struct Body {
    const char* name;
    tw::BlobShape shape;
};

std::vector<Body> bodies() {
    tw::BlobShape slime;
    slime.geodesic = true;
    slime.size = {1.85f, 1.85f, 0.95f};
    slime.underside = 0.25f;
    tw::BlobShape heart;
    heart.outline = "heart";
    heart.rings = 16;
    heart.segments = 32;
    heart.size = {0.6f, 0.6f, 0.32f};
    heart.underside = 0.45f;
    tw::BlobShape star = heart;
    star.outline = "star";
    tw::BlobShape coarse = slime;
    coarse.detail = 1;
    return {{"slime", slime}, {"heart", heart}, {"star", star}, {"coarse slime", coarse}};
}

// Rays from a camera-like spot far in front, from just above the surface, from inside, and
// glancing along the rim, aimed over a grid of points around the body.
template <class F> void each_ray(const tw::Mesh& mesh, F&& f) {
    const tw::Bounds b = mesh.bounds();
    const Vec3 reach = b.extents() * 1.3f;
    const Vec3 origins[] = {{0.3f, -4, 9}, {0.1f, 0.2f, b.max.z + 0.05f}, {0.05f, -0.1f, 0}, {b.max.x * 1.5f, 0, 0.02f}};
    for (const Vec3& o : origins)
        for (int gx = -4; gx <= 4; ++gx)
            for (int gy = -4; gy <= 4; ++gy)
                for (float z : {b.min.z, 0.0f, b.max.z}) {
                    const Vec3 aim = b.center() + Vec3{reach.x * gx / 4, reach.y * gy / 4, z};
                    f(o, (aim - o) * 0.37f);  // any length of direction; the answer is in its units
                }
}

TEST(MeshRay, theGroupedTestFindsWhatTestingEveryTriangleFinds) {
    for (const Body& body : bodies()) {
        tw::Mesh mesh = tw::make_blob(body.shape);
        int hits = 0, rays = 0;
        auto compare = [&](Vec3 o, Vec3 d) {
            const auto grouped = tw::ray_hit(mesh, o, d), each = tw::ray_hit_each_triangle(mesh, o, d);
            ++rays;
            hits += each ? 1 : 0;
            ASSERT_EQ(grouped.has_value(), each.has_value()) << body.name << " from " << o.x << " " << o.y << " " << o.z;
            if (each) {
                ASSERT_EQ(*grouped, *each) << body.name;
            }
        };
        each_ray(mesh, compare);
        EXPECT_GT(hits, rays / 3) << body.name;  // the rays are not all misses
        EXPECT_LT(hits, rays) << body.name;
        const auto groups = mesh.ray_groups().groups.size();
        EXPECT_LT(groups, mesh.triangles().size() / 3 / 8) << body.name << ": groups too small to save anything";
        // Dented, the groups are gathered again round the new places.
        std::vector<Vec3> moved = mesh.positions();
        for (Vec3& v : moved) v = v + Vec3{0.1f * v.y, 0, v.z > 0 ? -0.3f * v.z : 0.2f};
        mesh.set_positions(moved);
        each_ray(mesh, compare);
    }
}

TEST(MeshRay, aCopyGathersItsOwnGroups) {
    const tw::Mesh mesh = tw::make_blob(bodies()[0].shape);
    ASSERT_FALSE(mesh.ray_groups().groups.empty());
    tw::Mesh copy = mesh;
    std::vector<Vec3> lifted = copy.positions();
    for (Vec3& v : lifted) v.z += 5;
    copy.set_positions(lifted);
    EXPECT_NEAR(*tw::ray_hit(copy, {0, 0, 20}, {0, 0, -1}), 20 - 5 - 0.95f, 1e-3f);
    EXPECT_NEAR(*tw::ray_hit(mesh, {0, 0, 20}, {0, 0, -1}), 20 - 0.95f, 1e-3f);
}

}  // namespace
