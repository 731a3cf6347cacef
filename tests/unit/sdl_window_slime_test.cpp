// The slime toy in the game's own window, fed real SDL finger and mouse events
// through the window's event pump: two fingers knead the slime with one loop
// sound, and the mouse drags a squishy, which keeps its grab point under it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/api.h"
#include "platform/app/launch.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/render/projection.h"
#include "platform/sdl/window.h"
#include "slime/jellyfier.h"
#include "slime/raycaster.h"

namespace {

namespace fs = std::filesystem;
constexpr double kFrame = 1.0 / 60;

class SdlWindowSlime : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(fs::path(TWIRL_RESOURCES) / "sprites.json")) GTEST_SKIP() << "the art is not baked";
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        tw::Log::set_echo(false);
        data_ = fs::temp_directory_path() / ("twirl-window-slime-" + std::to_string(::getpid()));
        fs::remove_all(data_);
        tw::LaunchOptions o;
        o.data_dir = data_;
        o.resources = TWIRL_RESOURCES;
        o.game_data = TWIRL_GAME_DATA;
        o.seed = 1;
        options_ = o;
        window_ = std::make_unique<tw::sdl::WindowForTests>(options_);
        ASSERT_TRUE(window_->start());
        tw::SceneManager::main().load(6);
        frames(30);
        ASSERT_NE(body("Slime"), nullptr);
    }
    void TearDown() override {
        window_.reset();
        fs::remove_all(data_);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) window_->frame(kFrame);
    }
    static slime::Jellyfier* body(const char* name) {
        tw::GameObject* o = tw::find(name);
        return o ? o->get<slime::Jellyfier>() : nullptr;
    }
    static slime::Raycaster& raycaster() { return *tw::find("Raycaster")->get<slime::Raycaster>(); }
    static bool playing(const char* name) { return tw::find(name)->get<tw::AudioSource>()->is_playing(); }

    SDL_FPoint window_point(tw::Vec2 canvas) const {
        int wx = 0, wy = 0;
        SDL_RenderLogicalToWindow(SDL_GetRenderer(window_->sdl_window()), canvas.x, canvas.y, &wx, &wy);
        return {static_cast<float>(wx), static_cast<float>(wy)};
    }
    Uint32 window_id() const { return SDL_GetWindowID(window_->sdl_window()); }

    void finger(Uint32 type, SDL_FingerID id, tw::Vec2 canvas) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 3;
        e.tfinger.fingerId = id;
        e.tfinger.windowID = window_id();
        int w = 0, h = 0;
        SDL_GetWindowSize(window_->sdl_window(), &w, &h);
        const SDL_FPoint p = window_point(canvas);
        e.tfinger.x = p.x / static_cast<float>(w);
        e.tfinger.y = p.y / static_cast<float>(h);
        SDL_PushEvent(&e);
    }
    void mouse_button(Uint32 type, tw::Vec2 canvas) {
        const SDL_FPoint p = window_point(canvas);
        SDL_Event e{};
        e.type = type;
        e.button.windowID = window_id();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<Sint32>(p.x);
        e.button.y = static_cast<Sint32>(p.y);
        SDL_PushEvent(&e);
    }
    void mouse_motion(tw::Vec2 canvas) {
        const SDL_FPoint p = window_point(canvas);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = window_id();
        e.motion.x = static_cast<Sint32>(p.x);
        e.motion.y = static_cast<Sint32>(p.y);
        SDL_PushEvent(&e);
    }

    fs::path data_;
    tw::LaunchOptions options_;
    std::unique_ptr<tw::sdl::WindowForTests> window_;
};

TEST_F(SdlWindowSlime, two_fingers_knead_the_slime_with_one_loop_and_the_release_plays_when_both_lift) {
    EXPECT_EQ(body("Slime")->largest_displacement(), 0);
    finger(SDL_FINGERDOWN, 11, {330, 700});
    finger(SDL_FINGERDOWN, 12, {580, 760});
    frames(2);
    EXPECT_EQ(tw::input().touch_count(), 2);
    EXPECT_TRUE(raycaster().playingSound);
    EXPECT_TRUE(playing("Slime_Loop"));
    for (int i = 0; i < 20; ++i) {
        finger(SDL_FINGERMOTION, 11, {330.0f + 4 * static_cast<float>(i), 700});
        frames(1);
    }
    EXPECT_GT(body("Slime")->largest_displacement(), 0.25f);
    finger(SDL_FINGERUP, 12, {580, 760});
    frames(2);
    EXPECT_TRUE(playing("Slime_Loop"));
    EXPECT_FALSE(playing("Slime_Release"));
    finger(SDL_FINGERUP, 11, {410, 700});
    frames(2);
    EXPECT_FALSE(playing("Slime_Loop"));
    EXPECT_TRUE(playing("Slime_Release"));
    EXPECT_FALSE(raycaster().playingSound);
}

TEST_F(SdlWindowSlime, the_mouse_drags_a_squishy_keeping_the_grab_point_under_it) {
    tw::GameObject& heart = *tw::find("Squishy_Heart");
    const tw::Vec3 start = heart.world_position();
    const tw::Vec2 grab{230, 1450};
    mouse_motion(grab);
    mouse_button(SDL_MOUSEBUTTONDOWN, grab);
    frames(1);
    ASSERT_TRUE(raycaster().isMouseDrag);
    for (int i = 1; i <= 10; ++i) {
        mouse_motion({grab.x + 30 * static_cast<float>(i), grab.y - 20 * static_cast<float>(i)});
        frames(1);
    }
    // 300 canvas pixels right and 200 up, at the depth it was grabbed at (window pixels are
    // whole numbers, so a canvas pixel or two of rounding).
    const tw::Projection view = tw::Projection::main();
    const tw::Vec3 moved = view.world_to_screen(heart.world_position()) - view.world_to_screen(start);
    EXPECT_NEAR(moved.x, 300, 3);
    EXPECT_NEAR(moved.y, -200, 3);
    EXPECT_NEAR(moved.z, 0, 1e-3f);
    mouse_button(SDL_MOUSEBUTTONUP, {grab.x + 300, grab.y - 200});
    frames(1);
    EXPECT_FALSE(raycaster().isMouseDrag);
}

}  // namespace
