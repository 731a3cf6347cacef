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
#include "sdl_window_fixture.h"
#include "slime/body/jellyfier.h"
#include "slime/body/raycaster.h"

namespace {

class SdlWindowSlime : public testing_window::SdlWindowTest {
protected:
    void SetUp() override {
        if (!art_baked()) GTEST_SKIP() << "the art is not baked";
        ASSERT_TRUE(open_window("slime"));
        tw::SceneManager::main().load(6);
        frames(30);
        ASSERT_NE(body("Slime"), nullptr);
    }

    static slime::Jellyfier* body(const char* name) {
        tw::GameObject* o = tw::find(name);
        return o ? o->get<slime::Jellyfier>() : nullptr;
    }
    static slime::Raycaster& raycaster() { return *tw::find("Raycaster")->get<slime::Raycaster>(); }
    static bool playing(const char* name) { return tw::find(name)->get<tw::AudioSource>()->is_playing(); }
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
