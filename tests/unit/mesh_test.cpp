#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/mesh/mesh.h"

namespace {

using tw::Vec3;

// The bounds are gathered four floats at a time; every count around the block size, with the
// extremes wherever the numbers put them, must give the plain minimum and maximum.
TEST(MeshBounds, theBoxHoldsEveryVertexForAnyCountAndAnyPlaceOfTheExtremes) {
    unsigned seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1 << 24) * 20 - 10;
    };
    for (int n : {1, 2, 3, 4, 5, 7, 8, 11, 12, 13, 16, 17, 100}) {
        for (int round = 0; round < 20; ++round) {
            std::vector<Vec3> p(static_cast<std::size_t>(n));
            for (Vec3& v : p) v = {next(), next(), next()};
            tw::Mesh mesh(p, {}, {});
            Vec3 lo = p[0], hi = p[0];
            for (const Vec3& v : p) {
                lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
                hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
            }
            EXPECT_EQ(mesh.bounds().min, lo) << n << " vertices, round " << round;
            EXPECT_EQ(mesh.bounds().max, hi) << n << " vertices, round " << round;
        }
    }
}

}  // namespace
