#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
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

// Grid normals, four columns at a time where the rings come in fours, against the same triangles'
// scattered sums: rough bodies, with their poles and with the pole fans cut off (open ends).
TEST(MeshGridNormals, areTheScatteredSumsWithPolesAndWithOpenEnds) {
    struct Case {
        const char* outline;
        int rings, segments;
    };
    for (const Case c : {Case{"circle", 16, 32}, Case{"heart", 12, 64}, Case{"star", 39, 64}, Case{"circle", 5, 6}}) {
        tw::BlobShape shape;
        shape.outline = c.outline;
        shape.rings = c.rings;
        shape.segments = c.segments;
        const tw::Mesh blob = tw::make_blob(shape);
        unsigned seed = 99;
        std::vector<Vec3> rough = blob.positions();
        for (Vec3& v : rough) {
            seed = seed * 1664525u + 1013904223u;
            v = v * (1 + 0.02f * static_cast<float>(seed >> 24) / 255);
        }
        for (bool poles : {true, false}) {
            SCOPED_TRACE(std::string(c.outline) + (poles ? " with poles" : " with open ends"));
            std::vector<Vec3> p = rough;
            std::vector<std::uint32_t> t = blob.triangles();
            if (!poles) {
                const auto S = static_cast<std::size_t>(c.segments), last = p.size() - 1;
                t = std::vector<std::uint32_t>(t.begin() + static_cast<std::ptrdiff_t>(3 * S), t.end() - static_cast<std::ptrdiff_t>(3 * S));
                for (auto& i : t) i -= 1;  // the top pole goes
                p = std::vector<Vec3>(p.begin() + 1, p.begin() + static_cast<std::ptrdiff_t>(last));
            }
            const tw::MeshGrid grid{c.rings, c.segments, poles, poles};
            const tw::Mesh gridded(p, {}, t, &grid), scattered(p, {}, t);
            for (std::size_t i = 0; i < p.size(); ++i)
                ASSERT_LT(tw::length(gridded.normals()[i] - scattered.normals()[i]), 2e-5f) << i;
        }
    }
}

}  // namespace
