#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/mesh/mesh.h"
#include "platform/mesh/shapes.h"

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

// The texture's u runs once round a blob and starts again at the welded seam: the tangents must not
// know where that is. The same blob with its seam moved half a turn has the same tangents everywhere,
// and a round one's point the way u grows round it; a single pole, round which u turns, has none.
TEST(MeshTangents, theSeamDoesNotShowInTheTangentsAndAPoleHasNone) {
    for (const char* outline : {"circle", "heart", "star"}) {
        SCOPED_TRACE(outline);
        tw::BlobShape shape;
        shape.outline = outline;
        shape.rings = 12;
        shape.segments = 64;
        const tw::Mesh mesh = tw::make_blob(shape);
        std::vector<tw::Vec2> turned = mesh.uvs();
        for (std::size_t i = 1; i + 1 < turned.size(); ++i) turned[i].x = std::fmod(turned[i].x + 0.5f, 1.0f);
        const tw::Mesh moved(mesh.positions(), turned, mesh.triangles(), mesh.grid());
        const auto &t = mesh.tangents(), &m = moved.tangents();
        const std::size_t last = t.size() - 1;
        float worst = 0;
        for (std::size_t i = 1; i < last; ++i) {
            worst = std::max(worst, std::acos(std::min(1.0f, t[i].x * m[i].x + t[i].y * m[i].y + t[i].z * m[i].z)));
            EXPECT_EQ(t[i].w, m[i].w) << i;
        }
        EXPECT_LT(worst * 57.2958f, 0.2f);  // degrees; float rounding alone reads a few hundredths
        for (std::size_t i : {std::size_t{0}, last}) EXPECT_EQ(t[i], (tw::Vec4{0, 0, 0, 1})) << i;
        if (shape.outline != "circle") continue;
        for (std::size_t i = 1; i < last; ++i) {
            const Vec3 p = mesh.positions()[i];
            const float r = std::hypot(p.x, p.y);
            EXPECT_GT(t[i].x * -p.y / r + t[i].y * p.x / r, 0.9999f) << i;
        }
    }
}

}  // namespace
