// The geodesic body laid out as ten diamonds and two lone vertices: the layout
// and its halo hold every triangle once, the normals summed on the lattice are
// the scattered sums on a dented body, and a mesh that does not fit its layout
// takes the general path.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "platform/mesh/shapes.h"

namespace {

using tw::Vec3;

tw::BlobShape geodesic(int detail) {
    tw::BlobShape s;
    s.geodesic = true;
    s.detail = detail;
    s.size = {1.85f, 1.85f, 0.95f};
    s.underside = 0.25f;
    return s;
}

using Triangle = std::array<std::uint32_t, 3>;

// The same triangle whichever corner it is listed from.
Triangle canonical(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    Triangle t{a, b, c};
    std::rotate(t.begin(), std::min_element(t.begin(), t.end()), t.end());
    return t;
}

TEST(MeshLattice, theDiamondsCellsWithTheirHaloHoldEveryTriangleExactlyOnce) {
    for (int detail = 1; detail <= 5; ++detail) {
        SCOPED_TRACE(detail);
        const tw::Mesh mesh = tw::make_blob(geodesic(detail));
        ASSERT_NE(mesh.lattice(), nullptr);
        const int n = mesh.lattice()->n;
        EXPECT_EQ(n, 1 << detail);
        const tw::LatticeHalo& halo = mesh.lattice_halo();
        std::map<Triangle, int> seen;
        const auto& t = mesh.triangles();
        for (std::size_t k = 0; k + 2 < t.size(); k += 3) seen[canonical(t[k], t[k + 1], t[k + 2])] = 0;
        ASSERT_EQ(seen.size() * 3, t.size()) << "a triangle listed twice";
        // Cell (i, j) of a diamond is split along (i, j) - (i + 1, j + 1), both halves counter-clockwise.
        for (int d = 0; d < tw::MeshLattice::kDiamonds; ++d)
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) {
                    const std::uint32_t a = halo.at(d, i, j), b = halo.at(d, i + 1, j), c = halo.at(d, i + 1, j + 1),
                                        e = halo.at(d, i, j + 1);
                    for (const Triangle& half : {canonical(a, b, c), canonical(a, c, e)}) {
                        auto found = seen.find(half);
                        ASSERT_NE(found, seen.end()) << "diamond " << d << " cell " << i << " " << j;
                        ++found->second;
                    }
                }
        for (const auto& [triangle, count] : seen) ASSERT_EQ(count, 1) << triangle[0] << " " << triangle[1];
        // The lone vertices' rings run round their own five triangles.
        const auto lone = static_cast<std::uint32_t>(mesh.vertex_count() - tw::MeshLattice::kLone);
        for (std::uint32_t k = 0; k < tw::MeshLattice::kLone; ++k)
            for (int e = 0; e < 5; ++e)
                EXPECT_TRUE(seen.count(canonical(lone + k, halo.lone_rings[k][e], halo.lone_rings[k][(e + 1) % 5])))
                    << "lone " << k << " edge " << e;
    }
}

// A body dented by a press and roughened vertex by vertex, so that no two neighbours move alike.
std::vector<Vec3> dented(const tw::Mesh& mesh) {
    std::vector<Vec3> p = mesh.positions();
    unsigned seed = 2024;
    auto noise = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1 << 24) - 0.5f;
    };
    // About a third of an edge: the equator, some 11.6 units round, crosses 5 n of them.
    const float rough = 0.3f * 11.6f / static_cast<float>(5 * mesh.lattice()->n);
    for (Vec3& v : p) {
        const Vec3 off = v - Vec3{0.3f, 0.2f, 0.95f};
        const float dent = 0.35f / (1 + 8 * tw::dot(off, off));
        v = v + Vec3{noise() * rough, noise() * rough, noise() * rough - dent};
    }
    return p;
}

TEST(MeshLattice, normalsOnTheLatticeAreTheScatteredSumsOnADentedBodyOfEveryDetail) {
    for (int detail = 1; detail <= 5; ++detail) {
        SCOPED_TRACE(detail);
        tw::Mesh mesh = tw::make_blob(geodesic(detail));
        ASSERT_NE(mesh.lattice(), nullptr);
        const std::vector<Vec3> p = dented(mesh);
        mesh.set_positions(p);
        mesh.recalculate_normals();
        const tw::Mesh scattered(p, mesh.uvs(), mesh.triangles());  // no layout: the general path
        ASSERT_EQ(scattered.lattice(), nullptr);
        float worst = 0;
        int worst_at = 0;
        for (int i = 0; i < mesh.vertex_count(); ++i) {
            const auto k = static_cast<std::size_t>(i);
            const float off = tw::length(mesh.normals()[k] - scattered.normals()[k]);
            if (off > worst) worst = off, worst_at = i;
            ASSERT_NEAR(tw::length(mesh.normals()[k]), 1, 1e-5f) << i;
        }
        EXPECT_LT(worst, 2e-5f) << "at vertex " << worst_at;
    }
}

// Triangles that break the layout's claims must not be summed on it.
TEST(MeshLattice, aMeshWhoseTrianglesDoNotFitItsLayoutTakesTheGeneralPath) {
    const tw::Mesh body = tw::make_blob(geodesic(3));
    const tw::MeshLattice layout = *body.lattice();
    struct Case {
        const char* what;
        void (*spoil)(std::vector<std::uint32_t>&);
    };
    const Case cases[] = {
        {"two vertices swapped",
         [](std::vector<std::uint32_t>& t) {
             for (auto& v : t) v = v == 5 ? 70 : v == 70 ? 5 : v;
         }},
        {"two neighbours swapped",
         [](std::vector<std::uint32_t>& t) {
             for (auto& v : t) v = v == 5 ? 6 : v == 6 ? 5 : v;
         }},
        {"every diamond numbered down its columns",
         [](std::vector<std::uint32_t>& t) {
             constexpr std::uint32_t n = 8, cells = n * n;
             for (auto& v : t)
                 if (v < 10 * cells) v = v / cells * cells + v % n * n + v % cells / n;
         }},
        {"a triangle turned over", [](std::vector<std::uint32_t>& t) { std::swap(t[31], t[32]); }},
        {"a triangle missing", [](std::vector<std::uint32_t>& t) { t.resize(t.size() - 3); }},
    };
    for (const Case& c : cases) {
        std::vector<std::uint32_t> triangles = body.triangles();
        c.spoil(triangles);
        const tw::Mesh spoiled(body.positions(), body.uvs(), triangles, layout);
        EXPECT_EQ(spoiled.lattice(), nullptr) << c.what;
    }
    const tw::Mesh kept(body.positions(), body.uvs(), body.triangles(), layout);
    EXPECT_NE(kept.lattice(), nullptr);
}

}  // namespace
