// How much of a picture a player sees: the "visible" reading of the driver,
// worked out from the pictures' own pixels against a tiny hand-made scene.
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <vector>

#include "fixture.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/visibility.h"
#include "platform/resources/resources.h"
#include "platform/ui/image.h"

namespace {

namespace fs = std::filesystem;

/// A 100 x 100 picture (1 x 1 world unit): opaque, or opaque only in its right half.
void write_picture(const fs::path& file, bool right_half_only) {
    // Every byte starts at 255, which makes opaque white. For the half picture, the fourth byte of
    // each pixel in columns 0 to 49 is then set to 0, leaving the colour bytes as they are.
    std::vector<std::uint8_t> pixels(100 * 100 * 4, 255);
    if (right_half_only)
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 50; ++x) pixels[(y * 100 + x) * 4 + 3] = 0;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = image.height = 100;
    image.format = PNG_FORMAT_RGBA;
    // A row stride of 0 tells libpng that the rows are tightly packed. ASSERT_TRUE returns from
    // this helper only, which is why the helper must return void.
    ASSERT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr));
}

class VisibilityTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test processes that run at the same time from writing to or
        // deleting each other's pictures.
        root_ = fs::temp_directory_path() / ("twirl-visible-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "Pics");
        write_picture(root_ / "Pics/Square.png", false);
        write_picture(root_ / "Pics/RightHalf.png", true);
        // The root has to be set before slot() asks for a sprite, since sprite paths are looked up
        // beneath it.
        tw::Resources::main().set_root(root_);
    }
    void TearDown() override {
        // The engine goes down first, so the pictures are still on disk while it does.
        EngineTest::TearDown();
        fs::remove_all(root_);
    }
    // Makes a new object for each call, so slots at the same place overlap and their sorting order
    // decides which is on top. The picture must be one of the two that SetUp writes.
    tw::SpriteRenderer& slot(const std::string& picture, tw::Vec3 at, int order = 1) {
        auto& o = make("Slot");
        o.set_position(at);
        auto& s = tw::add_component<tw::SpriteRenderer>(o);
        s.sprite = tw::Resources::main().sprite("Pics/" + picture);
        s.sorting_order = order;
        return s;
    }
    /// An interface picture (a plain filled rectangle unless a sprite is given).
    tw::Image& panel(tw::Vec3 at, tw::Vec2 size, float alpha = 1, int order = 100) {
        auto& o = make("Panel");
        o.set_position(at);
        o.size = size;
        auto& i = tw::add_component<tw::Image>(o);
        i.color.a = alpha;
        i.sorting_order = order;
        return i;
    }
    // A missing reading becomes -1, which the exact comparisons with 0 below can tell from a
    // picture that is wholly hidden.
    double share(const tw::Component& c) { return tw::visible_share(c.object()).value_or(-1); }
    fs::path root_;
};

TEST_F(VisibilityTest, the_share_counts_what_lies_on_the_screen_and_not_under_an_interface_picture) {
    struct Case {
        const char* what;
        tw::Vec3 slot_at;
        // When false, no panel is made and the panel fields are not used.
        bool covered;
        tw::Vec3 panel_at;
        tw::Vec2 panel_size;
        float panel_alpha;
        int panel_order;
        double expected;
    };
    // The shares follow from a picture 1 unit wide. Centred at y = 4.75 it spans 4.25 to 5.25, and
    // with the top of the view at 5 three quarters remain. A panel 1 wide at x = -0.5 spans -1 to
    // 0 and so hides the left half.
    const Case cases[] = {
        {"wholly in view", {0, 0, 0}, false, {}, {}, 1, 100, 100},
        {"half past the right edge", {2.8125f, 0, 0}, false, {}, {}, 1, 100, 50},
        {"a quarter under the top edge", {0, 4.75f, 0}, false, {}, {}, 1, 100, 75},
        {"left half under a panel", {0, 0, 0}, true, {-0.5f, 0, 0}, {1, 4}, 1, 100, 50},
        {"wholly under a panel", {0, 0, 0}, true, {0, 0, 0}, {3, 3}, 1, 100, 0},
        {"under a see-through panel", {0, 0, 0}, true, {0, 0, 0}, {3, 3}, 0.3f, 100, 100},
        {"under a panel drawn below it", {0, 0, 0}, true, {0, 0, 0}, {3, 3}, 1, -5, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives every case a fresh scene, so one case's panel cannot cover the next case's slot.
        // These calls run inside the framework's own SetUp and TearDown, so both must bear being
        // repeated.
        SetUp();
        auto& s = slot("Square", c.slot_at);
        if (c.covered) panel(c.panel_at, c.panel_size, c.panel_alpha, c.panel_order);
        EXPECT_NEAR(share(s), c.expected, 1.5);
        TearDown();
    }
}

TEST_F(VisibilityTest, only_drawn_pixels_count_so_a_panel_over_the_clear_half_hides_nothing) {
    auto& s = slot("RightHalf", {0, 0, 0});
    // Covers x from -1 to 0, where the picture is clear. The share is taken of the opaque pixels
    // alone, so it stays at 100.
    panel({-0.5f, 0, 0}, {1, 1});
    EXPECT_NEAR(share(s), 100, 1.5);
    // The panel spans x 0.25 to 0.75 and the drawn part 0 to 0.5, so half of the drawn pixels stay
    // in view.
    panel({0.5f, 0, 0}, {0.5f, 1});  // over the left half of the drawn part
    EXPECT_NEAR(share(s), 50, 1.5);
}

TEST_F(VisibilityTest, the_girls_own_layers_above_do_not_count_as_hiding_but_interface_sprites_do) {
    auto& s = slot("Square", {0, 0, 0});
    // Same picture, same place: only the sorting order differs between this slot, which does not
    // count as hiding, and the one at 120, which does.
    slot("Square", {0, 0, 0}, 5);
    EXPECT_NEAR(share(s), 100, 1.5);
    slot("Square", {0, 0, 0}, 120);
    EXPECT_NEAR(share(s), 0, 1.5);
}

// Four separate ways to show nothing: a disabled renderer, no sprite, zero alpha and an inactive
// object. Each must read exactly 0, not an empty result.
TEST_F(VisibilityTest, a_slot_that_shows_nothing_reads_zero) {
    auto& hidden = slot("Square", {0, 0, 0});
    hidden.enabled = false;
    EXPECT_EQ(share(hidden), 0);
    auto& empty = slot("Square", {0, 0, 0});
    empty.sprite = nullptr;
    EXPECT_EQ(share(empty), 0);
    auto& clear = slot("Square", {0, 0, 0});
    clear.color.a = 0;
    EXPECT_EQ(share(clear), 0);
    auto& off = slot("Square", {0, 0, 0});
    off.object().set_active(false);
    EXPECT_EQ(share(off), 0);
}

TEST_F(VisibilityTest, an_object_without_a_picture_has_no_reading) {
    // Empty rather than 0, so a caller can tell "nothing to look at" from "hidden".
    EXPECT_FALSE(tw::visible_share(make("Empty")).has_value());
}

}  // namespace
