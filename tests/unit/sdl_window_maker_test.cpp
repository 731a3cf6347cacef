// The slime maker in the game's own window, fed real SDL mouse and finger
// events through the window's event pump: the menu's bowl opens it, taps pick
// a base, a colour and add-ins, a finger circling in the bowl stirs it, and
// "ready" puts the new slime on top of the list, chosen and kept; holding its
// tile then offers to throw it away.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/api.h"
#include "platform/render/camera.h"
#include "platform/sdl/window.h"
#include "sdl_window_fixture.h"
#include "slime/body/jellyfier.h"
#include "slime/maker/slime_maker.h"

namespace {

class SdlWindowMaker : public testing_window::SdlWindowTest {
protected:
    void SetUp() override {
        if (!art_baked()) GTEST_SKIP() << "the art is not baked";
        ASSERT_TRUE(open_window("maker"));
        tw::SceneManager::main().load(6);
        frames(30);
    }
    static tw::Vec2 canvas_of(const char* name) {
        tw::GameObject* o = tw::find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? tw::View::world_to_screen(o->world_position()) : tw::Vec2{};
    }
    void click(const char* name) {
        const tw::Vec2 at = canvas_of(name);
        mouse_motion(at);
        mouse_button(SDL_MOUSEBUTTONDOWN, at);
        frames(2);
        mouse_button(SDL_MOUSEBUTTONUP, at);
        frames(2);
    }
    static slime::SlimeMaker& maker() { return *tw::find("Maker")->get<slime::SlimeMaker>(); }
};

TEST_F(SdlWindowMaker, a_slime_is_made_with_taps_and_a_finger_stirring_in_the_bowl) {
    click("Menu_Button");
    frames(30);
    click("Mixing_Bowl");
    frames(70);
    ASSERT_TRUE(tw::find("Maker_Panel"));
    click("Maker_Base_1");
    click("Maker_Colour_3");
    click("Maker_Addin_0");
    click("Maker_Addin_4");
    EXPECT_EQ(maker().chosenBase, 1);
    EXPECT_EQ(maker().chosenColour, 3);
    EXPECT_EQ(maker().chosenAddins, (std::vector<int>{0, 4}));
    // A finger goes round the bowl one and a half times, a step a frame.
    const tw::Vec2 centre = canvas_of("Maker_Bowl");
    const float r = 110;
    finger(SDL_FINGERDOWN, 21, {centre.x + r, centre.y});
    frames(1);
    for (int step = 1; step <= 36; ++step) {
        const float a = static_cast<float>(step) / 24 * 2 * std::numbers::pi_v<float>;
        finger(SDL_FINGERMOTION, 21, {centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
        frames(1);
    }
    finger(SDL_FINGERUP, 21, {centre.x + r * std::cos(3 * std::numbers::pi_v<float>), centre.y});
    frames(2);
    EXPECT_TRUE(maker().mixed);
    click("Maker_Ready_Button");
    frames(5);
    EXPECT_EQ(tw::find("Maker_Panel"), nullptr);
    tw::GameObject* content = tw::find("Slime_Content");
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->child(0)->name(), "My_Slime_0");
    EXPECT_EQ(tw::prefs().get_text("myslimes"),
              R"({"slimes":[{"addins":["beads","hearts"],"base":"glossy","colour":3,"id":1}],"v":1})");
    EXPECT_EQ(tw::find("Slime")->get<slime::Jellyfier>()->bounceSpeed, 190);

    // Held, its tile asks whether to throw it away; the answer comes by another tap.
    const tw::Vec2 tile = canvas_of("My_Slime_0");
    mouse_motion(tile);
    mouse_button(SDL_MOUSEBUTTONDOWN, tile);
    frames(60);
    mouse_button(SDL_MOUSEBUTTONUP, tile);
    frames(2);
    EXPECT_NE(tw::find("Throw_Panel"), nullptr);
    click("Throw_Yes_Button");
    EXPECT_EQ(tw::prefs().get_text("myslimes"), "");
    EXPECT_EQ(content->child(0)->name(), "Slime_0");
}

}  // namespace
