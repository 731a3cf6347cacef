// The window back end's drawing, checked on pixels of a headless screenshot
// of a tiny scene (SDL's software renderer, no display needed).
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "fixture.h"
#include "platform/app/launch.h"
#include "platform/driver/driver.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/resources.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/window.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace {

namespace fs = std::filesystem;

// Number of textures the canvas's renderer reports at this moment; the texture test compares it
// between draws to see whether a draw made a new one.
std::size_t canvas_textures(const tw::sdl::SoftwareCanvas& c) { return c.renderer()->texture_count(); }

// Channels are plain ints from 0 to 255, so near() can subtract two of them and get a negative
// difference instead of a wrapped one.
struct Rgb {
    int r, g, b;
};

// Pictures are written under folder_/Test and the resources root points at folder_, so the sprite
// name "Test/Blue" stands for folder_/Test/Blue.png. The process id in the folder's name keeps
// test processes that run side by side out of each other's files.
class SdlDrawingTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        folder_ = fs::temp_directory_path() / ("twirl-sdl-draw-" + std::to_string(::getpid()));
        // Clears what an ended process with the same id may have left; remove_all does not fail
        // when the folder does not exist.
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "Test");
        // The value is ARGB: opaque, red 0x20, green 0x40, blue 0xe0, which is the colour the
        // pixel checks expect of this sprite.
        write_png(folder_ / "Test" / "Blue.png", 0xff2040e0u);
        tw::Resources::main().set_root(folder_);
        auto& cam = make("Camera").add<tw::Camera>();
        // White, so a pixel that nothing was drawn on reads 255,255,255 and cannot be taken for
        // one of the coloured shapes.
        cam.background = {1, 1, 1, 1};
    }
    void TearDown() override {
        // The screenshot setting belongs to the Driver class and not to one driver object, so it
        // would outlast the test if it were not reset here.
        tw::Driver::set_screenshot(nullptr);
        test::EngineTest::TearDown();
        fs::remove_all(folder_);
    }
    // A 4 x 4 picture of one colour (ARGB).
    static void write_png(const fs::path& file, Uint32 argb) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, argb);
        // ASSERT_EQ returns from the function it stands in, so this helper has to return void; a
        // failure ends the helper but not the test that called it.
        ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
        SDL_FreeSurface(s);
    }
    // Hands back the image so the caller can go on changing it, as the "Under" quad does with its
    // sorting order.
    tw::Image& quad(const std::string& name, tw::Vec3 at, tw::Vec2 size, tw::Color c, tw::GameObject* parent = nullptr) {
        tw::GameObject& o = parent ? parent->add_child(name) : make(name);
        o.set_position(at);
        o.size = size;
        auto& image = o.add<tw::Image>();
        image.color = c;
        return image;
    }
    // Takes a screenshot through the driver, as a play script does, and reads it back.
    SDL_Surface* shoot() {
        tw::sdl::install_headless_screenshot(tw::LaunchOptions{});
        const fs::path script = folder_ / "shot.play", picture = folder_ / "shot.png";
        // The temporary stream is destroyed at the end of this statement, which writes out and
        // closes the script before load() opens it.
        std::ofstream(script) << "screenshot " << picture.string() << "\n";
        tw::Driver driver;
        std::string error;
        EXPECT_TRUE(driver.load(script, error)) << error;
        driver.run_until_wait();
        EXPECT_EQ(driver.failed(), 0);
        SDL_Surface* raw = IMG_Load(picture.string().c_str());
        EXPECT_NE(raw, nullptr);
        // pixel() reads 32-bit ARGB, whatever layout the PNG loader chose, so the picture is
        // converted first. The caller owns the returned surface and frees it.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        return s;
    }
    // The pitch is the length of a row in bytes, so dividing by 4 counts in pixels: at a pitch of
    // 4320, the point (540, 960) is element 960 * 1080 + 540 = 1037340. The surface must be
    // ARGB8888 and the point inside it; neither is checked here.
    static Rgb pixel(SDL_Surface* s, int x, int y) {
        const Uint32 p = static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x];
        return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff), static_cast<int>(p & 0xff)};
    }
    fs::path folder_;
};

::testing::AssertionResult near(Rgb got, Rgb want) {
    // Each channel may be off by up to 3, so 252 passes for 255 and 251 does not.
    if (std::abs(got.r - want.r) <= 3 && std::abs(got.g - want.g) <= 3 && std::abs(got.b - want.b) <= 3)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << got.r << "," << got.g << "," << got.b << " want " << want.r
                                         << "," << want.g << "," << want.b;
}

TEST_F(SdlDrawingTest, a_screenshot_shows_the_scene_in_draw_order_with_clipping) {
    // A blue sprite (sorting order 0) 2 x 2 units at the centre, half covered by a red image above it.
    auto& sprite_object = make("Sprite");
    sprite_object.set_scale({50, 50, 1});  // 4 px at 100 px a unit, times 50 = 2 units
    sprite_object.add<tw::SpriteRenderer>().sprite = tw::Resources::main().sprite("Test/Blue");
    quad("Cover", {0.5f, 0, 0}, {1, 2}, {1, 0, 0, 1});
    // A green image that lies half above its scroll view's viewport (world y 3..4; the image 3.5..4.5).
    auto& view = make("View");
    view.set_position({0, 3.5f, 0});
    view.size = {2, 1};
    auto& content = view.add_child("Content");
    content.size = {2, 1};
    view.add<tw::ScrollView>();
    quad("Leaf", {0, 0, 0}, {2, 1}, {0, 1, 0, 1}, &content);
    // An image with a sorting order below the sprite's stays hidden under it.
    quad("Under", {-0.5f, 0, 0}, {0.2f, 0.2f}, {1, 1, 0, 1}).sorting_order = -1;
    wake();
    frames(1);

    SDL_Surface* s = shoot();
    ASSERT_NE(s, nullptr);
    // The points below are worked out for this canvas size and pixel() checks no bounds, so a
    // different size ends the test here.
    ASSERT_EQ(s->w, 1080);
    ASSERT_EQ(s->h, 1920);
    // A unit is 192 px, the origin is at (540, 960), and picture y grows downwards while world y
    // grows upwards. The last two points lie at world y 3.79 and 4.21: both are on the green
    // image, but the second is above the viewport's edge at 4, so only clipping can leave it
    // white.
    struct Case {
        const char* what;
        int x, y;
        Rgb want;
    } cases[] = {
        {"background", 40, 40, {255, 255, 255}},
        {"sprite, left half", 540 - 150, 960, {0x20, 0x40, 0xe0}},
        {"image drawn over the sprite", 540 + 150, 960, {255, 0, 0}},
        {"image under the sprite", 540 - 96, 960, {0x20, 0x40, 0xe0}},
        {"content inside the viewport", 540, 960 - 4 * 192 + 40, {0, 255, 0}},
        {"content clipped above the viewport", 540, 960 - 4 * 192 - 40, {255, 255, 255}},
    };
    for (const Case& c : cases) EXPECT_TRUE(near(pixel(s, c.x, c.y), c.want)) << c.what;
    SDL_FreeSurface(s);
}

TEST_F(SdlDrawingTest, a_flipped_rotated_sprite_keeps_its_pivot_in_place) {
    // Blue on the left half, red on the right: flipped, red shows on the left.
    SDL_Surface* two = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect left{0, 0, 2, 2}, right{2, 0, 2, 2};
    SDL_FillRect(two, &left, 0xff0000ffu);
    SDL_FillRect(two, &right, 0xffff0000u);
    // The picture has to be on disk before the sprite is asked for by name below.
    IMG_SavePNG(two, (folder_ / "Test" / "Halves.png").string().c_str());
    SDL_FreeSurface(two);
    auto& o = make("Halves");
    // The 4 x 2 picture becomes 2 x 1 units, or 384 x 192 px, so a point 100 px to either side of
    // the pivot falls well inside one colour.
    o.set_scale({50, 50, 1});
    auto& r = o.add<tw::SpriteRenderer>();
    r.sprite = tw::Resources::main().sprite("Test/Halves");
    r.flip_x = true;
    // This one is turned but not flipped, so its red half is still the right one before the turn.
    auto& turned = make("Turned");
    turned.set_position({0, -3, 0});
    turned.set_euler({0, 0, 90});  // anticlockwise: the right half now points up
    turned.set_scale({50, 50, 1});
    turned.add<tw::SpriteRenderer>().sprite = tw::Resources::main().sprite("Test/Halves");
    wake();
    frames(1);
    SDL_Surface* s = shoot();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(near(pixel(s, 540 - 100, 960), {255, 0, 0}));
    EXPECT_TRUE(near(pixel(s, 540 + 100, 960), {0, 0, 255}));
    // Three units below the centre is further down the picture: 960 + 576 = 1536. Red, now on top,
    // is therefore looked for at the smaller y.
    const int turned_y = 960 + 3 * 192;
    EXPECT_TRUE(near(pixel(s, 540, turned_y - 100), {255, 0, 0}));
    EXPECT_TRUE(near(pixel(s, 540, turned_y + 100), {0, 0, 255}));
    SDL_FreeSurface(s);
}

TEST_F(SdlDrawingTest, a_steady_frame_makes_no_new_textures_and_changed_words_make_one) {
    auto& label = make("Label").add<tw::Text>();
    label.text = "Hello";
    make("Sprite").add<tw::SpriteRenderer>().sprite = tw::Resources::main().sprite("Test/Blue");
    wake();
    frames(1);
    // One canvas is kept for the whole test, because the count is read from its renderer and has
    // to be compared across draws.
    tw::sdl::SoftwareCanvas canvas;
    ASSERT_TRUE(canvas.ready());
    canvas.draw();
    const std::size_t first = canvas_textures(canvas);
    EXPECT_EQ(first, 2u);  // one sprite, one text
    for (int i = 0; i < 5; ++i) canvas.draw();
    EXPECT_EQ(canvas_textures(canvas), first);
    label.text = "Hello again";
    canvas.draw();
    // The count goes from 2 to 3 and not back to 2, so the texture of the old words is still
    // counted after this draw.
    EXPECT_EQ(canvas_textures(canvas), first + 1);
    label.color.a = 0.5f;  // a fade keeps the picture of the words
    canvas.draw();
    EXPECT_EQ(canvas_textures(canvas), first + 1);
}

}  // namespace
