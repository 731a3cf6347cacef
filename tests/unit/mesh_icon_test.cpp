// A list icon drawn on the CPU from a mesh and its material: the body fills
// the middle, the corners stay clear, beads show in their colour and only
// where they are, and the picture is a PNG a sprite can be made from.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <filesystem>

#include "platform/mesh/mesh_icon.h"
#include "platform/mesh/shapes.h"

namespace {

struct Px {
    int r, g, b, a;
};
Px at(const tw::Picture& p, int x, int y) {
    const auto* q = &p.rgba[static_cast<std::size_t>(4 * (y * p.width + x))];
    return {q[0], q[1], q[2], q[3]};
}
int reddish(const tw::Picture& p) {
    int n = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const Px c = at(p, x, y);
            if (c.a > 200 && c.r > 150 && c.g < 90 && c.b < 90) ++n;
        }
    return n;
}

tw::Mesh blob() {
    tw::BlobShape shape;
    shape.rings = 20;
    shape.segments = 32;
    shape.size = {1.8f, 1.8f, 0.9f};
    return tw::make_blob(shape);
}

TEST(MeshIcon, the_body_fills_the_middle_in_its_colour_and_the_corners_stay_clear) {
    tw::Material m;
    m.color = {0.2f, 0.4f, 1, 1};
    const tw::Picture p = tw::draw_mesh_icon(blob(), m, -38, 64);
    ASSERT_EQ(p.width, 64);
    EXPECT_EQ(at(p, 0, 0).a, 0);
    EXPECT_EQ(at(p, 63, 63).a, 0);
    const Px middle = at(p, 32, 32);
    EXPECT_EQ(middle.a, 255);
    EXPECT_GT(middle.b, middle.r + 60);
    EXPECT_EQ(reddish(p), 0);
}

TEST(MeshIcon, beads_show_in_their_colour_and_a_body_without_them_shows_none) {
    tw::Material m;
    m.color = {1, 1, 1, 1};
    m.beads.push_back({0.05f, 0.12f, {0.9f, 0.1f, 0.1f, 1}, false, 0.2f, 1});
    const tw::Picture with = tw::draw_mesh_icon(blob(), m, -38, 96);
    EXPECT_GT(reddish(with), 20);
    m.beads[0].share = 0;
    EXPECT_EQ(reddish(tw::draw_mesh_icon(blob(), m, -38, 96)), 0);
}

TEST(MeshIcon, the_picture_is_written_as_a_png_of_its_size) {
    const auto file = std::filesystem::temp_directory_path() / ("twirl-icon-" + std::to_string(::getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(tw::write_png(tw::draw_mesh_icon(blob(), {}, 0, 40), file, error)) << error;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, file.c_str()));
    EXPECT_EQ(image.width, 40u);
    png_image_free(&image);
    std::filesystem::remove(file);
    EXPECT_FALSE(tw::write_png(tw::draw_mesh_icon(blob(), {}, 0, 8), "/no/such/folder/icon.png", error));
}

}  // namespace
