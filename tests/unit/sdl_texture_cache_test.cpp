// Sprite textures stay within their byte budget: pictures of a scene that has
// gone are let go, and over budget the least recently drawn go first. Then the
// real thing: the studio's pictures are gone soon after it is left.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/texture_cache.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using tw::sdl::TextureCache;

constexpr std::size_t kPicture = 8 * 8 * 4;  // bytes of one 8 x 8 picture

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        tw::Log::set_echo(false);
        folder_ = fs::temp_directory_path() / ("twirl-texture-cache-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        target_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(target_, nullptr);
    }
    void TearDown() override {
        SDL_DestroyRenderer(target_);
        SDL_FreeSurface(surface_);
        fs::remove_all(folder_);
    }
    /// An 8 x 8 picture on disk and its sprite ("Clear": half clear).
    tw::Sprite& sprite(const std::string& name) {
        auto& s = sprites_[name];
        s.name = name;
        s.path = "Test/" + name;
        s.file = folder_ / (name + ".png");
        SDL_Surface* p = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(p, nullptr, name == "Clear" ? 0x80336699u : 0xff336699u);
        IMG_SavePNG(p, s.file.string().c_str());
        SDL_FreeSurface(p);
        s.width = s.height = 8;
        return s;
    }
    fs::path folder_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* target_ = nullptr;
    std::map<std::string, tw::Sprite> sprites_;
};

TEST_F(TextureCacheTest, a_picture_is_read_once_and_let_go_when_it_has_not_been_drawn_for_a_while) {
    TextureCache cache(target_);
    tw::Sprite& a = sprite("A");
    SDL_Texture* first = cache.get(a, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.get(a, 5), first);
    EXPECT_EQ(cache.bytes(), kPicture);
    cache.forget_unused(5 + TextureCache::kKeepFrames);
    EXPECT_EQ(cache.count(), 1u);
    cache.forget_unused(6 + TextureCache::kKeepFrames);
    EXPECT_EQ(cache.count(), 0u);
    EXPECT_EQ(cache.bytes(), 0u);
}

TEST_F(TextureCacheTest, a_new_screen_lets_go_at_once_of_what_it_does_not_draw) {
    TextureCache cache(target_);
    tw::Sprite &a = sprite("A"), &b = sprite("B");
    cache.get(a, 1);
    cache.get(b, 1);
    cache.get(b, 2);  // drawn on the new screen too (a button both show)
    cache.forget_not_drawn_since(2);
    EXPECT_EQ(cache.count(), 1u);
    EXPECT_EQ(cache.bytes(), kPicture);
}

TEST_F(TextureCacheTest, over_budget_the_least_recently_drawn_go_first_but_never_one_of_this_frame) {
    TextureCache cache(target_, 2 * kPicture);
    tw::Sprite &a = sprite("A"), &b = sprite("B"), &c = sprite("C"), &d = sprite("D");
    cache.get(a, 1);
    cache.get(b, 2);
    cache.get(c, 3);  // A goes
    EXPECT_EQ(cache.count(), 2u);
    EXPECT_EQ(cache.bytes(), 2 * kPicture);
    cache.get(a, 3);  // read again; B goes, C stays (drawn in this frame)
    cache.get(c, 4);
    cache.get(d, 4);  // A goes: C is on this frame's screen
    EXPECT_EQ(cache.bytes(), 2 * kPicture);
    cache.get(a, 4);  // three on one screen: over budget for this frame rather than a blank
    EXPECT_EQ(cache.count(), 3u);
    EXPECT_EQ(cache.peak_bytes(), 3 * kPicture);
}

TEST_F(TextureCacheTest, a_sprite_at_the_address_of_a_freed_one_gets_its_own_picture) {
    TextureCache cache(target_);
    tw::Sprite& a = sprite("A");
    cache.get(a, 1);
    a.path = "Test/Other";
    cache.get(a, 2);
    EXPECT_EQ(cache.count(), 1u);
    EXPECT_EQ(cache.bytes(), kPicture);
}

TEST_F(TextureCacheTest, a_picture_shown_small_gets_a_half_size_copy_of_its_own) {
    TextureCache cache(target_);
    tw::Sprite& a = sprite("A");
    SDL_Texture* half = cache.get(a, 1, true);
    ASSERT_NE(half, nullptr);
    int w = 0, h = 0;
    SDL_QueryTexture(half, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 4);
    EXPECT_EQ(cache.bytes(), kPicture / 4);
    EXPECT_NE(cache.get(a, 1), half);  // shown large again: the whole picture
    EXPECT_EQ(cache.bytes(), kPicture + kPicture / 4);
}

TEST_F(TextureCacheTest, a_frame_reads_ahead_only_what_is_not_alive_and_what_is_alive_counts_as_drawn) {
    TextureCache cache(target_);
    tw::Sprite &a = sprite("A"), &b = sprite("B"), &c = sprite("C"), &d = sprite("D"), &e = sprite("E");
    tw::Sprite missing = e;
    missing.path = "Test/Missing";
    missing.file = folder_ / "Missing.png";
    SDL_Texture* alive = cache.get(a, 1);
    // B twice (two drawables of one picture), C at half size, one picture that cannot be read.
    cache.load_ahead({{&a, false}, {&b, false}, {&b, false}, {&c, true}, {&d, false}, {&e, false}, {&missing, false}}, 2);
    EXPECT_EQ(cache.count(), 6u);
    EXPECT_EQ(cache.bytes(), 4 * kPicture + kPicture / 4);
    cache.forget_unused(2 + TextureCache::kKeepFrames);
    EXPECT_EQ(cache.count(), 6u) << "A counted as drawn in frame 2";
    const std::uint64_t later = 2 + TextureCache::kKeepFrames;
    EXPECT_EQ(cache.get(a, later), alive) << "a picture alive is not read again";
    for (tw::Sprite* s : {&b, &d, &e}) EXPECT_NE(cache.get(*s, later), nullptr) << s->path;
    EXPECT_NE(cache.get(c, later, true), nullptr);
    EXPECT_EQ(cache.get(missing, later), nullptr);
    EXPECT_EQ(cache.count(), 6u) << "everything the frame draws was read ahead";
}

// The pictures are read straight into RGBA bytes; they must come out as SDL_image reads them.
TEST(ReadPicture, the_baked_art_reads_as_sdl_image_reads_it_paletted_or_not) {
    const fs::path root = TWIRL_RESOURCES;
    if (!fs::exists(root / "Backgrounds")) GTEST_SKIP() << "no baked art in this build";
    for (const char* path : {"Background/Background1", "Hair/Hair1", "UI/Panel", "Loading/Logo"}) {
        tw::Sprite s;
        s.path = path;
        s.file = root / (std::string(path) + ".png");
        std::string error;
        SDL_Surface* ours = tw::sdl::read_picture(s, false, error);
        SDL_Surface* read = IMG_Load(s.file.string().c_str());
        ASSERT_NE(ours, nullptr) << path << ": " << error;
        ASSERT_NE(read, nullptr) << path;
        SDL_Surface* theirs = SDL_ConvertSurfaceFormat(read, ours->format->format, 0);
        ASSERT_EQ(ours->w, theirs->w);
        ASSERT_EQ(ours->h, theirs->h);
        long differing = 0;
        for (int y = 0; y < ours->h; ++y)
            differing += std::memcmp(static_cast<Uint8*>(ours->pixels) + y * ours->pitch,
                                     static_cast<Uint8*>(theirs->pixels) + y * theirs->pitch,
                                     static_cast<std::size_t>(ours->w) * 4) != 0;
        EXPECT_EQ(differing, 0) << path << ": rows that differ";
        SDL_FreeSurface(theirs);
        SDL_FreeSurface(read);
        SDL_FreeSurface(ours);
    }
}

TEST(HalfSize, each_pixel_averages_its_block_by_alpha_and_odd_edges_keep_their_pixels) {
    // Opaque red, clear black, opaque blue in a row of three.
    SDL_Surface* p = SDL_CreateRGBSurfaceWithFormat(0, 3, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<Uint32*>(p->pixels);
    px[0] = 0xffff0000u;
    px[1] = 0x00000000u;
    px[2] = 0xff0000ffu;
    SDL_Surface* half = tw::sdl::half_size(p);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->w, 2);
    EXPECT_EQ(half->h, 1);
    const auto* out = static_cast<const Uint32*>(half->pixels);
    EXPECT_EQ(out[0], 0x80ff0000u) << "half-clear red, not a darker red";
    EXPECT_EQ(out[1], 0xff0000ffu);
    SDL_FreeSurface(half);
    SDL_FreeSurface(p);
}

// --- the baked game -------------------------------------------------------------

class StudioTextures : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(fs::path(TWIRL_RESOURCES) / "Backgrounds")) GTEST_SKIP() << "no baked art in this build";
        tw::Log::set_echo(false);
        tw::Engine::main().shutdown();
        tw::EngineOptions options;
        options.data_dir = TWIRL_GAME_DATA;
        options.resources_dir = TWIRL_RESOURCES;
        options.seed = 1;
        tw::Engine::main().start(options);
    }
    void TearDown() override { tw::Engine::main().shutdown(); }
    /// Plays `frames` frames of the current scene, drawing each.
    static void play(tw::sdl::SoftwareCanvas& canvas, int frames) {
        for (int i = 0; i < frames; ++i) {
            tw::Engine::main().frame();
            canvas.draw();
            const_cast<tw::sdl::Renderer*>(canvas.renderer())->end_frame();
        }
    }
};

TEST_F(StudioTextures, the_studios_pictures_are_gone_soon_after_it_is_left_and_never_passed_the_budget) {
    tw::sdl::SoftwareCanvas canvas;
    tw::SceneManager::main().load_now(3);
    play(canvas, 2);
    const TextureCache& textures = canvas.renderer()->sprite_textures();
    EXPECT_GT(textures.count(), 20u);
    EXPECT_LE(textures.peak_bytes(), TextureCache::kBudgetBytes);
    // The next screen hides everything, so that only what the studio left behind could remain.
    tw::SceneManager::main().load_now(1);
    for (auto& root : tw::SceneManager::main().current()->roots()) root->set_active(false);
    play(canvas, static_cast<int>(TextureCache::kKeepFrames) + 61);
    EXPECT_EQ(textures.count(), 0u);
    EXPECT_EQ(textures.bytes(), 0u);
}

}  // namespace

// --- rooms and backdrops as planes ----------------------------------------------

namespace planes {

/// How far a drawn picture is from the picture: brightness pixel by pixel (kept at full size, so
/// outlines must not move), colour on average (kept at half size, so it may bleed at its edges).
struct Difference {
    double brightness_off = 0;  ///< share of pixels whose brightness is off by more than 3 levels (where a saturated colour meets another, the shared colour sample can push a channel past its end)
    double colour_mean = 0;     ///< mean absolute error of R, G and B, in levels
};

double brightness(const Uint8* p) { return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]; }

/// Both RGBA32 (R, G, B, A bytes in memory).
Difference difference(SDL_Surface* picture, SDL_Surface* drawn) {
    Difference d;
    long off = 0;
    double colour = 0;
    for (int y = 0; y < picture->h; ++y) {
        const auto* a = static_cast<const Uint8*>(picture->pixels) + static_cast<std::ptrdiff_t>(y) * picture->pitch;
        const auto* b = static_cast<const Uint8*>(drawn->pixels) + static_cast<std::ptrdiff_t>(y) * drawn->pitch;
        for (int x = 0; x < picture->w; ++x, a += 4, b += 4) {
            off += std::abs(brightness(a) - brightness(b)) > 3;
            for (int c = 0; c < 3; ++c) colour += std::abs(a[c] - b[c]);
        }
    }
    const double n = static_cast<double>(picture->w) * picture->h;
    d.brightness_off = off / n;
    d.colour_mean = colour / (3 * n);
    return d;
}

/// The sprite as the baked game knows it (its planes mark from the baker).
const tw::Sprite* baked(const char* path) {
    tw::Resources& res = tw::Resources::main();
    if (res.root() != fs::path(TWIRL_RESOURCES)) res.set_root(TWIRL_RESOURCES);
    return res.sprite(path);
}

// Drawn 1:1 over black through the cache, as the game draws it, on a render target of the sprite's size.
SDL_Surface* drawn_by(SDL_Renderer* r, TextureCache& cache, const tw::Sprite& s) {
    SDL_Texture* t = cache.get(s, 1);
    if (!t) return nullptr;
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_RenderCopy(r, t, nullptr, nullptr);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, s.width, s.height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch);
    return out;
}

}  // namespace planes

// The rooms, backdrops and house adverts the baker marks go to the GPU as planes, made from
// their palette; drawn back they must be the picture.
TEST(Planes, a_baked_room_drawn_from_its_planes_is_the_picture_brightness_everywhere_colour_on_average) {
    if (!fs::exists(fs::path(TWIRL_RESOURCES) / "Backgrounds")) GTEST_SKIP() << "no baked art in this build";
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(canvas);
    ASSERT_NE(r, nullptr);
    for (const char* path : {"Background/Background7", "Backgrounds/Studio", "Ads/House_Rewarded", "Contest/Stage"}) {
        const tw::Sprite* s = planes::baked(path);
        ASSERT_NE(s, nullptr) << path;
        EXPECT_TRUE(s->planes) << path << ": the baker marks an opaque full-screen picture";
        TextureCache cache(r);
        std::string error;
        SDL_Surface* picture = tw::sdl::read_picture(*s, false, error);
        SDL_Surface* drawn = planes::drawn_by(r, cache, *s);
        ASSERT_NE(picture, nullptr) << error;
        ASSERT_NE(drawn, nullptr) << path;
        const planes::Difference d = planes::difference(picture, drawn);
        std::printf("%s: brightness off at %.4f %% of the pixels, colour off by %.2f levels on average\n", path,
                    100 * d.brightness_off, d.colour_mean);
        EXPECT_LT(d.brightness_off, 0.005) << path;
        EXPECT_LT(d.colour_mean, 1.5) << path;
        SDL_FreeSurface(drawn);
        SDL_FreeSurface(picture);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(canvas);
}

// A planes file that cannot be made into planes is refused, naming the sprite and the file; nothing
// is drawn in its place and the cache holds nothing for it.
TEST_F(TextureCacheTest, a_broken_planes_file_is_refused_naming_it) {
    if (!fs::exists(fs::path(TWIRL_RESOURCES) / "Backgrounds")) GTEST_SKIP() << "no baked art in this build";
    const fs::path room = fs::path(TWIRL_RESOURCES) / "Background/Background1.png";
    const auto room_bytes = fs::file_size(room);
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* reason;  ///< part of libpng's or our reason
    };
    const std::vector<Case> cases{
        {"Truncated", [&](const fs::path& f) { fs::copy_file(room, f); fs::resize_file(f, room_bytes / 2); }, ""},
        {"NotAPicture", [](const fs::path& f) { std::ofstream(f) << "not a picture at all"; }, ""},
        {"WithAlpha", [&](const fs::path& f) { fs::copy_file(sprite("Clear").file, f); }, "has alpha"},
    };
    TextureCache cache(target_);
    for (const Case& c : cases) {
        tw::Sprite& s = sprites_[c.name];
        s.name = c.name;
        s.path = std::string("Test/") + c.name;
        s.file = folder_ / (std::string(c.name) + ".png");
        c.make(s.file);
        s.width = 1080;
        s.height = 1920;
        s.planes = true;
        tw::Log::clear();
        EXPECT_EQ(cache.get(s, 1), nullptr) << c.name;
        EXPECT_TRUE(tw::Log::contains("sprite picture unreadable: " + s.path + " (" + s.file.string() + ": " + c.reason))
            << c.name << ": " << (tw::Log::lines().empty() ? "no line" : tw::Log::lines().back());
    }
    EXPECT_EQ(cache.bytes(), 0u);
}

// The first frame of a new screen lets the last screen's pictures go before it reads its own, so that
// both screens' pictures are never alive at once; and over budget room is made before a picture is read.
TEST_F(TextureCacheTest, a_new_screen_lets_the_last_ones_pictures_go_before_its_own_are_read) {
    TextureCache cache(target_);
    tw::Sprite &a = sprite("A"), &b = sprite("B"), &c = sprite("C"), &d = sprite("D");
    cache.load_ahead({{&a, false}, {&b, false}}, 1, true);
    EXPECT_EQ(cache.peak_bytes(), 2 * kPicture);
    cache.load_ahead({{&c, false}, {&d, false}}, 2, true);
    EXPECT_EQ(cache.count(), 2u);
    EXPECT_EQ(cache.peak_bytes(), 2 * kPicture) << "A and B were gone before C and D came";

    TextureCache small(target_, 3 * kPicture);
    small.load_ahead({{&a, false}, {&b, false}, {&c, false}}, 1);
    // The same screen: two new pictures read ahead, then one drawn without (over budget the oldest go first).
    tw::Sprite& e = sprite("E");
    small.load_ahead({{&c, false}, {&d, false}, {&e, false}}, 2);
    EXPECT_NE(small.get(a, 3), nullptr);
    EXPECT_EQ(small.peak_bytes(), 3 * kPicture) << "the budget is never passed, not even for a moment";
    EXPECT_EQ(small.count(), 3u);
}

// With the GL renderers (a phone's GLES2, the desktop's GL) the planes go to the GPU as they are, at
// 1.5 bytes a pixel, and SDL's shader turns them back into colour; a tint and a fade apply to them as
// to any picture. Needs a display: run by ctest on an Xvfb of its own, skipped elsewhere.
class PlanesOnGl : public ::testing::TestWithParam<const char*> {};

TEST_P(PlanesOnGl, the_gpu_takes_the_planes_and_draws_the_picture_tinted_and_faded_as_any_other) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!std::getenv("DISPLAY") || (driver && std::string(driver) == "dummy")) GTEST_SKIP() << "no display";
    if (!fs::exists(fs::path(TWIRL_RESOURCES) / "Backgrounds")) GTEST_SKIP() << "no baked art in this build";
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam());
    SDL_Window* w = SDL_CreateWindow("planes", 0, 0, 64, 64, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_RendererInfo info{};
    if (!r || SDL_GetRendererInfo(r, &info) != 0 || std::string(info.name) != GetParam()) {
        if (r) SDL_DestroyRenderer(r);
        if (w) SDL_DestroyWindow(w);
        GTEST_SKIP() << GetParam() << " not available";
    }
    const tw::Sprite* s = planes::baked("Background/Background7");
    ASSERT_NE(s, nullptr);
    SDL_Texture* canvas = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, s->width, s->height);
    ASSERT_EQ(SDL_SetRenderTarget(r, canvas), 0) << SDL_GetError();
    {
        TextureCache cache(r);
        std::string error;
        SDL_Surface* picture = tw::sdl::read_picture(*s, false, error);
        SDL_Surface* drawn = planes::drawn_by(r, cache, *s);
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(cache.bytes(), std::size_t{1080} * 1920 * 3 / 2) << "Y at full size, U and V at a quarter";
        const planes::Difference d = planes::difference(picture, drawn);
        std::printf("%s: brightness off at %.4f %% of the pixels, colour off by %.2f levels on average\n", GetParam(),
                    100 * d.brightness_off, d.colour_mean);
        EXPECT_LT(d.brightness_off, 0.005);
        EXPECT_LT(d.colour_mean, 1.5);
        // Half green, half faded, over black: each channel as drawn untinted times its share.
        SDL_Texture* t = cache.get(*s, 1);
        SDL_SetTextureColorMod(t, 255, 128, 255);
        SDL_SetTextureAlphaMod(t, 128);
        SDL_Surface* tinted = planes::drawn_by(r, cache, *s);
        double off = 0;
        for (int y = 0; y < drawn->h; ++y)
            for (int x = 0; x < drawn->w; ++x) {
                const auto* a = static_cast<const Uint8*>(drawn->pixels) + y * drawn->pitch + 4 * x;
                const auto* b = static_cast<const Uint8*>(tinted->pixels) + y * tinted->pitch + 4 * x;
                off += std::abs(a[0] * 0.5 - b[0]) + std::abs(a[1] * 0.25 - b[1]) + std::abs(a[2] * 0.5 - b[2]);
            }
        EXPECT_LT(off / (3.0 * drawn->w * drawn->h), 1.5) << "tint and fade";
        SDL_FreeSurface(tinted);
        SDL_FreeSurface(drawn);
        SDL_FreeSurface(picture);
    }
    SDL_DestroyTexture(canvas);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

INSTANTIATE_TEST_SUITE_P(Renderers, PlanesOnGl, ::testing::Values("opengl", "opengles2"));
