// The studio's lists in the game's own window, fed real SDL mouse and finger
// events through the window's event pump: slow and fast drags, a drag that
// starts on an item, a fling and the mouse wheel all move the list, and only a
// press that stays put taps an item.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/api.h"
#include "platform/app/launch.h"
#include "platform/core/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/sdl/window.h"
#include "sdl_window_fixture.h"
#include "platform/ui/scroll_view.h"
#include "shell/game_manager.h"

namespace {

class SdlWindowScroll : public testing_window::SdlWindowTest {
protected:
    static constexpr SDL_FingerID kFinger = 11;

    void SetUp() override {
        if (!art_baked()) GTEST_SKIP() << "the art is not baked";
        ASSERT_TRUE(open_window("scroll"));
        shell::GameManager::Instance().dress = std::nullopt;
        tw::SceneManager::main().load(3);
        frames(130);  // the studio opens the dress list and scrolls it to its top
        ASSERT_NE(list(), nullptr);
        ASSERT_FLOAT_EQ(list()->vertical_position(), 1);
    }

    static tw::ScrollView* list() {
        tw::GameObject* panel = tw::find("Dress_Panel");
        return panel ? panel->get<tw::ScrollView>() : nullptr;
    }
    // The canvas point at the centre of a named object's picture.
    static tw::Vec2 canvas_of(const std::string& name) {
        tw::GameObject* o = tw::find(name);
        EXPECT_NE(o, nullptr) << name;
        const tw::Rect r = o->get<tw::Image>()->world_rect();
        return tw::View::world_to_screen({r.center.x, r.center.y, 0});
    }

    enum class Pointer { Mouse, Finger };
    // A swipe from `from` by `dy` canvas pixels over `steps` frames, held still for `rest` frames before lifting.
    void swipe(Pointer p, tw::Vec2 from, float dy, int steps, int rest) {
        if (p == Pointer::Mouse) mouse_motion(from), mouse_button(SDL_MOUSEBUTTONDOWN, from);
        else finger(SDL_FINGERDOWN, kFinger, from);
        frames(1);
        tw::Vec2 at = from;
        for (int i = 1; i <= steps; ++i) {
            at = {from.x, from.y + dy * static_cast<float>(i) / static_cast<float>(steps)};
            if (p == Pointer::Mouse) mouse_motion(at);
            else finger(SDL_FINGERMOTION, kFinger, at);
            frames(1);
        }
        frames(rest);
        if (p == Pointer::Mouse) mouse_button(SDL_MOUSEBUTTONUP, at);
        else finger(SDL_FINGERUP, kFinger, at);
        frames(1);
    }
    static bool item_tapped() {
        const tw::GameObject* dress = tw::find("Dress");
        return shell::GameManager::Instance().dress.has_value() ||
               (dress && dress->get<tw::SpriteRenderer>()->enabled);
    }
};

TEST_F(SdlWindowScroll, slow_and_fast_drags_by_mouse_and_finger_move_the_list_and_never_tap_an_item) {
    struct Case {
        const char* what;
        Pointer pointer;
        int steps;
        bool in_gap;  // starts in the gap between two items instead of on one
    } cases[] = {
        {"a slow mouse drag", Pointer::Mouse, 40, false},
        {"a fast mouse drag", Pointer::Mouse, 3, false},
        {"a slow finger drag", Pointer::Finger, 40, false},
        {"a fast finger drag", Pointer::Finger, 3, false},
        {"a mouse drag from between two items", Pointer::Mouse, 20, true},
        {"a finger drag from between two items", Pointer::Finger, 20, true},
    };
    for (const Case& c : cases) {
        list()->set_vertical_position(1);
        frames(1);
        // The drag starts on an item button (or between two) and pulls the list up by 300 canvas pixels.
        const tw::Vec2 on_item = canvas_of("Dress2"), next = canvas_of("Dress3");
        const tw::Vec2 from = c.in_gap ? tw::Vec2{on_item.x, (on_item.y + next.y) / 2} : on_item;
        swipe(c.pointer, from, -300, c.steps, 12);
        frames(60);
        EXPECT_LT(list()->vertical_position(), 0.99f) << c.what;
        EXPECT_FALSE(item_tapped()) << c.what << ": a drag counted as a tap";
        EXPECT_EQ(tw::find("Dress2")->get<tw::Button>()->press_look(), 0) << c.what << ": still looks pressed";
    }
}

TEST_F(SdlWindowScroll, a_slow_drag_moves_the_list_with_the_finger_and_a_fling_glides_on_after_release) {
    const tw::Vec2 from = canvas_of("Dress2");
    // Slow, held still before lifting: the list follows the finger and stops with it.
    swipe(Pointer::Mouse, from, -200, 40, 12);
    const float after_slow = list()->vertical_position();
    frames(30);
    EXPECT_FLOAT_EQ(list()->vertical_position(), after_slow) << "a drag that stopped before lifting glided";

    // Fast and lifted while moving: the list goes on gliding and slows down.
    list()->set_vertical_position(1);
    frames(1);
    swipe(Pointer::Finger, from, -200, 4, 0);
    const float at_release = list()->vertical_position();
    ASSERT_GT(std::abs(list()->glide_speed()), 1.0f);
    frames(10);
    const float gliding = list()->vertical_position();
    EXPECT_LT(gliding, at_release) << "the fling did not carry the list on";
    frames(120);
    EXPECT_EQ(list()->glide_speed(), 0) << "the glide never came to rest";
    EXPECT_LE(list()->vertical_position(), gliding);
    EXPECT_FALSE(item_tapped());
}

TEST_F(SdlWindowScroll, a_touch_on_a_gliding_list_stops_it_without_tapping) {
    const tw::Vec2 from = canvas_of("Dress2");
    swipe(Pointer::Finger, from, -200, 3, 0);
    frames(2);
    ASSERT_GT(std::abs(list()->glide_speed()), 1.0f);
    const tw::Vec2 item = canvas_of("Dress3");
    finger(SDL_FINGERDOWN, kFinger, item);
    frames(1);
    const float caught = list()->vertical_position();
    finger(SDL_FINGERUP, kFinger, item);
    frames(20);
    EXPECT_FLOAT_EQ(list()->vertical_position(), caught);
    EXPECT_FALSE(item_tapped());
}

TEST_F(SdlWindowScroll, the_mouse_wheel_over_a_list_scrolls_it_both_ways_and_elsewhere_does_nothing) {
    mouse_motion(canvas_of("Dress2"));
    wheel(-3);  // towards the player: further down the list
    frames(1);
    const float down = list()->vertical_position();
    EXPECT_LT(down, 1.0f);
    wheel(1);  // away: back up
    frames(1);
    EXPECT_GT(list()->vertical_position(), down);
    // Over the girl, away from every list, the wheel moves nothing.
    list()->set_vertical_position(0.5f);
    frames(1);
    mouse_motion({200, 1000});
    wheel(-3);
    frames(1);
    EXPECT_FLOAT_EQ(list()->vertical_position(), 0.5f);
    EXPECT_FALSE(item_tapped());
}

TEST_F(SdlWindowScroll, a_press_that_stays_put_taps_the_item_and_shows_it_pressed_while_held) {
    const tw::Vec2 item = canvas_of("Dress2");
    mouse_motion(item);
    mouse_button(SDL_MOUSEBUTTONDOWN, item);
    frames(6);
    EXPECT_FLOAT_EQ(tw::find("Dress2")->get<tw::Button>()->press_look(), 1) << "no pressed look while held";
    mouse_button(SDL_MOUSEBUTTONUP, item);
    frames(10);
    EXPECT_TRUE(item_tapped());
    EXPECT_EQ(tw::find("Dress2")->get<tw::Button>()->press_look(), 0) << "the pressed look did not spring back";
    EXPECT_FLOAT_EQ(list()->vertical_position(), 1);
}

TEST_F(SdlWindowScroll, a_swipe_or_the_wheel_while_a_just_opened_list_glides_takes_it_over) {
    struct Case {
        const char* what;
        bool by_wheel;
    } cases[] = {{"a finger swipe", false}, {"the mouse wheel", true}};
    for (const Case& c : cases) {
        // Tapping the open tab again starts the opening glide from the list's bottom to its top.
        const tw::Vec2 tab = canvas_of("Dress_Panel_Button");
        mouse_motion(tab);
        mouse_button(SDL_MOUSEBUTTONDOWN, tab);
        frames(1);
        mouse_button(SDL_MOUSEBUTTONUP, tab);
        frames(45);  // half a second's wait, then part-way up
        const float gliding = list()->vertical_position();
        ASSERT_GT(gliding, 0.05f) << c.what;
        ASSERT_LT(gliding, 0.95f) << c.what;
        const tw::Rect view = list()->viewport();
        const tw::Vec2 middle = tw::View::world_to_screen({view.center.x, view.center.y, 0});
        if (c.by_wheel) {
            mouse_motion(middle);
            wheel(-2);
            frames(1);
        } else {
            swipe(Pointer::Finger, middle, -150, 20, 12);
        }
        const float left_at = list()->vertical_position();
        EXPECT_LT(left_at, gliding) << c.what << " did not move the list";
        frames(120);
        EXPECT_FLOAT_EQ(list()->vertical_position(), left_at) << c.what << ": the opening glide pulled the list back";
        EXPECT_FALSE(item_tapped()) << c.what;
    }
}

}  // namespace
