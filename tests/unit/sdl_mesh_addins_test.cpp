// What a mesh carries, drawn by the window back end (SDL's software renderer,
// no display): beads show as spheres of their colour at their vertices and
// follow those vertices when the mesh moves under them; charms show as facets.
#include <SDL.h>

#include "fixture.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/render/camera.h"
#include "platform/sdl/screenshot.h"

namespace {

struct Found {
    long count = 0;
    double x = 0, y = 0;
};

// Pixels near a colour, and where their middle lies.
Found find_colour(SDL_Surface* s, int r, int g, int b) {
    Found f;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const Uint32 p = row[x];
            if (std::abs(static_cast<int>((p >> 16) & 0xff) - r) < 40 && std::abs(static_cast<int>((p >> 8) & 0xff) - g) < 40 &&
                std::abs(static_cast<int>(p & 0xff) - b) < 40) {
                ++f.count;
                f.x += x;
                f.y += y;
            }
        }
    }
    if (f.count) f.x /= static_cast<double>(f.count), f.y /= static_cast<double>(f.count);
    return f;
}

class SdlMeshAddins : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        make("Camera").add<tw::Camera>().background = {0, 0, 0, 1};
        auto& body = make("Body");
        auto& filter = body.add<tw::MeshFilter>();
        filter.rings = 20;
        filter.segments = 32;
        filter.size = {1.5f, 1.5f, 0.8f};
        renderer = &body.add<tw::MeshRenderer>();
        renderer->material.color = {1, 1, 1, 1};
        renderer->material.base = {1, 1, 1, 1};
        mesh = &filter.mesh();
        wake();
    }
    tw::MeshRenderer* renderer = nullptr;
    tw::Mesh* mesh = nullptr;
};

TEST_F(SdlMeshAddins, beads_show_at_their_vertices_and_follow_them_when_the_mesh_moves) {
    tw::sdl::SoftwareCanvas canvas;
    ASSERT_TRUE(canvas.ready());
    canvas.draw();
    EXPECT_EQ(find_colour(canvas.surface(), 230, 30, 30).count, 0);
    renderer->material.beads.push_back({0.04f, 0.16f, {0.95f, 0.1f, 0.1f, 1}, false, 0, 1});
    canvas.draw();
    const Found before = find_colour(canvas.surface(), 230, 30, 30);
    EXPECT_GT(before.count, 200);
    // The whole surface moves half a unit to the right, as a dent moves its vertices.
    std::vector<tw::Vec3> moved = mesh->positions();
    for (auto& p : moved) p.x += 0.5f;
    ASSERT_TRUE(mesh->set_positions(moved));
    mesh->recalculate_normals();
    canvas.draw();
    const Found after = find_colour(canvas.surface(), 230, 30, 30);
    EXPECT_NEAR(after.x - before.x, 0.5 * tw::View::pixels_per_unit(), 12);
    EXPECT_NEAR(after.y, before.y, 12);
}

TEST_F(SdlMeshAddins, stars_and_hearts_show_as_facets_of_their_colour) {
    tw::sdl::SoftwareCanvas canvas;
    ASSERT_TRUE(canvas.ready());
    renderer->material.color = {0.2f, 0.2f, 0.2f, 1};
    renderer->material.charms.push_back({0.05f, 0.2f, {0.1f, 0.1f, 0.95f, 1}, "star", 3});
    canvas.draw();
    const long stars = find_colour(canvas.surface(), 26, 26, 242).count;
    EXPECT_GT(stars, 100);
    renderer->material.charms[0].shape = "heart";
    canvas.draw();
    // A heart of the same size covers more than the five-pointed star.
    EXPECT_GT(find_colour(canvas.surface(), 26, 26, 242).count, stars);
}

}  // namespace
