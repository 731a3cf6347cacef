// A body drawn by the window back end (SDL's software renderer, no display):
// the faces turned to the eye show, a mirrored body too; the surface has no
// hole and draws nothing outside its outline; a body with notches shows its
// near faces over its far ones, also after it moves and the order kept from
// the last frame no longer holds.
#include <SDL.h>

#include <cmath>

#include "fixture.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/render/camera.h"
#include "platform/sdl/screenshot.h"

namespace {

constexpr int kCentreX = 540, kCentreY = 960;  // the canvas middle, where a body at the origin sits

int brightness(SDL_Surface* s, int x, int y) {
    const Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    return static_cast<int>(((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff)) / 3;
}

// Pixels of the background (black) inside `inner` pixels of the middle, and lit ones beyond `outer`.
struct Coverage {
    long holes = 0, spill = 0;
};
Coverage coverage(SDL_Surface* s, double inner, double outer) {
    Coverage c;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const double r = std::hypot(x - kCentreX, y - kCentreY);
            const int b = brightness(s, x, y);
            if (r < inner && b == 0) ++c.holes;
            if (r > outer && b > 0) ++c.spill;
        }
    return c;
}

// A body lit by height alone: white on top, black underneath (no lit-sphere picture), on black.
class SdlMeshDrawing : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        make("Camera").add<tw::Camera>().background = {0, 0, 0, 1};
        body = &make("Body");
        filter = &body->add<tw::MeshFilter>();
        filter->rings = 20;
        filter->segments = 32;
        filter->size = {1.5f, 1.5f, 0.8f};
        renderer = &body->add<tw::MeshRenderer>();
        renderer->material.color = {1, 1, 1, 1};
        renderer->material.base = {0, 0, 0, 1};
        wake();
    }
    tw::GameObject* body = nullptr;
    tw::MeshFilter* filter = nullptr;
    tw::MeshRenderer* renderer = nullptr;
};

TEST_F(SdlMeshDrawing, the_side_turned_to_the_eye_shows_also_when_the_body_is_mirrored) {
    struct Case {
        const char* what;
        tw::Vec3 scale;
    };
    for (const Case& c : {Case{"as built", {1, 1, 1}}, Case{"mirrored left to right", {-1, 1, 1}},
                          Case{"mirrored top to bottom", {1, -1, 1}}}) {
        SCOPED_TRACE(c.what);
        body->set_scale(c.scale);
        tw::sdl::SoftwareCanvas canvas;
        ASSERT_TRUE(canvas.ready());
        canvas.draw();
        // The top (white) faces the eye; the black underside would show if the wrong faces were dropped.
        EXPECT_GT(brightness(canvas.surface(), kCentreX, kCentreY), 200);
        EXPECT_GT(brightness(canvas.surface(), kCentreX + 60, kCentreY - 60), 150);
    }
}

TEST_F(SdlMeshDrawing, the_surface_has_no_hole_along_its_seam_and_draws_nothing_outside_its_outline) {
    const float radius = 1.5f * tw::View::pixels_per_unit();  // the body's size is its half-width
    struct Case {
        const char* what;
        bool geodesic;
    };
    for (const Case& c : {Case{"rings and segments, a welded seam", false}, Case{"the pole-free geodesic", true}}) {
        SCOPED_TRACE(c.what);
        filter->geodesic = c.geodesic;
        filter->detail = 3;
        filter->set_shape(filter->shape());
        // Four vertices are projected at a time: the last, odd few must be drawn as well.
        ASSERT_NE(filter->mesh().vertex_count() % 4, 0);
        tw::sdl::SoftwareCanvas canvas;
        ASSERT_TRUE(canvas.ready());
        canvas.draw();
        const Coverage drawn = coverage(canvas.surface(), 0.97 * radius, 1.03 * radius);
        EXPECT_EQ(drawn.holes, 0);
        EXPECT_EQ(drawn.spill, 0);
    }
}

// Two squares one above the other, the upper (white) listed first; a body with notches goes far
// to near, so the upper one shows where they overlap. Once the two swap heights the lower-listed
// (black) one is nearer and must show instead, although last frame's order said otherwise.
TEST_F(SdlMeshDrawing, a_body_with_notches_shows_its_near_faces_over_its_far_ones_after_it_moves) {
    filter->outline = "heart";
    auto squares = [](float first, float second) {
        std::vector<tw::Vec3> p;
        for (const auto& [z, x] : {std::pair{first, -0.6f}, std::pair{second, -0.2f}})
            for (const auto& [dx, dy] : {std::pair{0.0f, 0.0f}, {0.8f, 0.0f}, {0.8f, 0.8f}, {0.0f, 0.8f}})
                p.push_back({x + dx, -0.4f + dy, z});
        return p;
    };
    // Wound to face the eye (+z), the first square's corners first.
    const std::vector<std::uint32_t> triangles{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    filter->mesh() = tw::Mesh(squares(0.5f, 0), std::vector<tw::Vec2>(8), triangles);
    tw::sdl::SoftwareCanvas canvas;
    ASSERT_TRUE(canvas.ready());
    const int overlap_x = kCentreX, overlap_y = kCentreY;  // x -0.2..0.2, y -0.4..0.4 is covered by both
    const int first_only_x = kCentreX - static_cast<int>(0.4f * tw::View::pixels_per_unit());
    canvas.draw();
    EXPECT_GT(brightness(canvas.surface(), first_only_x, overlap_y), 200);
    EXPECT_GT(brightness(canvas.surface(), overlap_x, overlap_y), 200) << "the far square was drawn over the near one";
    // The colours stay on their vertices (they follow the rest shape); only the heights swap.
    ASSERT_TRUE(filter->mesh().set_positions(squares(0, 0.5f)));
    filter->mesh().recalculate_normals();
    canvas.draw();
    EXPECT_GT(brightness(canvas.surface(), first_only_x, overlap_y), 200);
    EXPECT_LT(brightness(canvas.surface(), overlap_x, overlap_y), 40) << "last frame's order was kept after the move";
}

}  // namespace
