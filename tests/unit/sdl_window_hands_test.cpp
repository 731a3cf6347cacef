// The slime toy in a child's hands, in the game's own window, fed real SDL
// finger and mouse events through the window's event pump: a slide that starts
// in a gap pops the bubbles it passes, a hovering mouse pops nothing, every
// finger pops, a knob at 0 drags, a squishy let go at any edge stays whole in
// the tray and comes back to the hand, a squishy resting on the slime is picked
// up, and a lift lost to a focus change or to multi-touch off never leaves a
// finger down.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/api.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider3d.h"
#include "platform/render/camera.h"
#include "platform/render/visibility.h"
#include "platform/engine/engine.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "sdl_window_fixture.h"
#include "slime/body/jellyfier.h"
#include "slime/body/raycaster.h"
#include "slime/game_controller.h"
#include "slime/plays/sound_container.h"

namespace {

class SdlWindowHands : public testing_window::SdlWindowTest {
protected:
    void SetUp() override {
        if (!art_baked()) GTEST_SKIP() << "the art is not baked";
        ASSERT_TRUE(open_window("hands"));
        tw::SceneManager::main().load(6);
        frames(30);
        ASSERT_NE(tw::find("Slime"), nullptr);
    }

    static tw::Vec2 at(const std::string& path) {
        tw::GameObject* o = tw::SceneManager::main().find_path(path, true);
        EXPECT_NE(o, nullptr) << path;
        return o ? tw::screen_centre(*o) : tw::Vec2{};
    }
    static slime::Raycaster& raycaster() { return *tw::find("Raycaster")->get<slime::Raycaster>(); }
    static slime::Jellyfier& body(const char* name) { return *tw::find(name)->get<slime::Jellyfier>(); }
    static bool playing(const char* name) { return tw::find(name)->get<tw::AudioSource>()->is_playing(); }

    void tap_finger(SDL_FingerID id, tw::Vec2 p) {
        finger(SDL_FINGERDOWN, id, p);
        frames(1);
        finger(SDL_FINGERUP, id, p);
        frames(2);
    }
    void click(tw::Vec2 p) {
        mouse_motion(p);
        mouse_button(SDL_MOUSEBUTTONDOWN, p);
        frames(1);
        mouse_button(SDL_MOUSEBUTTONUP, p);
        frames(2);
    }
    /// Taps through the strip or the menu as a child does.
    void open_wrap() {
        click(at("Wrap_Game_Button"));
        ASSERT_TRUE(tw::find("Bubble_Wrap"));
    }
    static bool popped(const std::string& bubble) {
        return tw::find(bubble)->get<tw::SpriteRenderer>()->sprite->name == "Wrap_Burst";
    }
    static int popped_count() {
        int n = 0;
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 6; ++c) n += popped("Wrap_" + std::to_string(r) + "_" + std::to_string(c));
        return n;
    }
    /// A finger moved from `from` to `to` in steps of about 40 canvas pixels, one frame each.
    void slide(SDL_FingerID id, tw::Vec2 from, tw::Vec2 to) {
        const int steps = std::max(1, static_cast<int>(std::hypot(to.x - from.x, to.y - from.y) / 40));
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            finger(SDL_FINGERMOTION, id, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            frames(1);
        }
    }
};

TEST_F(SdlWindowHands, a_slide_that_starts_in_a_gap_pops_every_bubble_it_passes_over) {
    open_wrap();
    // Between the first two bubbles of row 3 and half-way down to row 4: on no bubble.
    const tw::Vec2 gap{(at("Wrap_3_0").x + at("Wrap_3_1").x) / 2, (at("Wrap_3_0").y + at("Wrap_4_0").y) / 2};
    finger(SDL_FINGERDOWN, 21, gap);
    frames(1);
    EXPECT_EQ(popped_count(), 0);
    const tw::Vec2 row{gap.x, at("Wrap_3_1").y};
    slide(21, gap, row);
    slide(21, row, {at("Wrap_3_5").x + 120, row.y});
    finger(SDL_FINGERUP, 21, {at("Wrap_3_5").x + 120, row.y});
    frames(1);
    for (int c = 1; c < 6; ++c) EXPECT_TRUE(popped("Wrap_3_" + std::to_string(c))) << c;
    EXPECT_FALSE(popped("Wrap_3_0"));
    EXPECT_EQ(popped_count(), 5);
    EXPECT_EQ(tw::prefs().get("count"), 5);
}

TEST_F(SdlWindowHands, a_mouse_moving_with_no_button_held_pops_nothing_and_a_held_one_pops_its_row) {
    open_wrap();
    const float y = at("Wrap_2_0").y;
    for (float x = at("Wrap_2_0").x - 100; x <= at("Wrap_2_5").x + 100; x += 30) {
        mouse_motion({x, y});
        frames(1);
    }
    EXPECT_EQ(popped_count(), 0);
    mouse_button(SDL_MOUSEBUTTONDOWN, {at("Wrap_2_5").x + 100, y});
    frames(1);
    for (float x = at("Wrap_2_5").x + 100; x >= at("Wrap_2_0").x - 100; x -= 30) {
        mouse_motion({x, y});
        frames(1);
    }
    mouse_button(SDL_MOUSEBUTTONUP, {at("Wrap_2_0").x - 100, y});
    frames(1);
    EXPECT_EQ(popped_count(), 6);
}

TEST_F(SdlWindowHands, each_of_three_fingers_pops_the_bubbles_it_touches_and_slides_over) {
    open_wrap();
    finger(SDL_FINGERDOWN, 31, at("Wrap_0_0"));
    finger(SDL_FINGERDOWN, 32, at("Wrap_2_0"));
    finger(SDL_FINGERDOWN, 33, at("Wrap_4_0"));
    frames(1);
    EXPECT_TRUE(popped("Wrap_0_0"));
    EXPECT_TRUE(popped("Wrap_2_0"));
    EXPECT_TRUE(popped("Wrap_4_0"));
    for (int c = 1; c < 6; ++c) {
        finger(SDL_FINGERMOTION, 32, at("Wrap_2_" + std::to_string(c)));
        finger(SDL_FINGERMOTION, 33, at("Wrap_4_" + std::to_string(c)));
        frames(1);
    }
    finger(SDL_FINGERUP, 31, at("Wrap_0_0"));
    finger(SDL_FINGERUP, 32, at("Wrap_2_5"));
    finger(SDL_FINGERUP, 33, at("Wrap_4_5"));
    frames(1);
    for (int c = 0; c < 6; ++c) {
        EXPECT_TRUE(popped("Wrap_2_" + std::to_string(c))) << c;
        EXPECT_TRUE(popped("Wrap_4_" + std::to_string(c))) << c;
    }
    EXPECT_EQ(popped_count(), 13);
}

TEST_F(SdlWindowHands, a_knob_at_0_is_grabbed_where_it_is_drawn_and_dragged_up) {
    // The slime's own volume, pulled down to 0 first.
    const tw::Vec2 knob = at("Slime_Volume/Knob");
    mouse_motion(knob);
    mouse_button(SDL_MOUSEBUTTONDOWN, knob);
    frames(1);
    for (float x = knob.x; x > 0; x -= 60) mouse_motion({x, knob.y}), frames(1);
    mouse_button(SDL_MOUSEBUTTONUP, {0, knob.y});
    frames(1);
    auto& volume = *tw::find("Slime_Volume")->get<tw::Slider>();
    ASSERT_EQ(volume.value(), 0);
    // The left half of the knob lies beyond the track: a finger there still takes it.
    const tw::Vec2 at_zero = at("Slime_Volume/Knob");
    const tw::Vec2 grab{at_zero.x - 20, at_zero.y - 22};
    finger(SDL_FINGERDOWN, 41, grab);
    frames(1);
    slide(41, grab, {grab.x + 250, grab.y});
    finger(SDL_FINGERUP, 41, {grab.x + 250, grab.y});
    frames(1);
    EXPECT_GT(volume.value(), 0.4f);

    // The sound board's knobs all start at 0, inside a scrolling list.
    click(at("Menu_Button"));
    frames(30);
    click(at("Sounds_Button"));
    frames(30);
    auto& rain = *tw::find("Board_Content")->child(0)->get<slime::SoundContainer>()->volumeSlider;
    ASSERT_EQ(rain.value(), 0);
    const tw::Vec2 rain_knob = tw::screen_centre(*rain.handle.get());
    const tw::Vec2 list_before = at("Board_Content");
    finger(SDL_FINGERDOWN, 42, {rain_knob.x - 20, rain_knob.y + 15});
    frames(1);
    slide(42, {rain_knob.x - 20, rain_knob.y + 15}, {rain_knob.x + 300, rain_knob.y - 30});
    finger(SDL_FINGERUP, 42, {rain_knob.x + 300, rain_knob.y - 30});
    frames(1);
    EXPECT_GT(rain.value(), 0.5f);
    EXPECT_EQ(at("Board_Content").y, list_before.y);  // the list did not scroll instead
}

TEST_F(SdlWindowHands, a_squishy_let_go_beyond_every_edge_stays_whole_in_the_tray_and_is_grabbed_again) {
    const tw::Rect tray = tw::find("Toy_Frame")->world_rect();
    const tw::Vec2 beyond[] = {{-400, 1300}, {1500, 1300}, {500, -500}, {500, 2500},
                               {-400, -500}, {1500, 2500}};
    for (const tw::Vec2 far : beyond) {
        tw::GameObject& heart = *tw::find("Squishy_Heart");
        const tw::Vec2 grab = at("Squishy_Heart");
        finger(SDL_FINGERDOWN, 51, grab);
        frames(1);
        ASSERT_TRUE(raycaster().isMouseDrag) << far.x << " " << far.y;
        slide(51, grab, far);
        finger(SDL_FINGERUP, 51, far);
        frames(3);
        const float r = heart.get<tw::SphereCollider>()->world_solid().radius;
        const tw::Vec3 p = heart.world_position();
        EXPECT_GE(p.x - r, tray.left() - 1e-3f);
        EXPECT_LE(p.x + r, tray.right() + 1e-3f);
        EXPECT_GE(p.y - r, tray.bottom() - 1e-3f);
        EXPECT_LE(p.y + r, tray.top() + 1e-3f);
        EXPECT_GE(*tw::visible_share(heart), 99) << far.x << " " << far.y;
        // Reached where it is drawn and brought back to the middle of the tray.
        const tw::Vec2 again = at("Squishy_Heart");
        finger(SDL_FINGERDOWN, 52, again);
        frames(1);
        EXPECT_TRUE(raycaster().isMouseDrag) << far.x << " " << far.y;
        slide(52, again, {300, 1250});
        finger(SDL_FINGERUP, 52, {300, 1250});
        frames(2);
    }
}

TEST_F(SdlWindowHands, a_squishy_dropped_on_the_slime_is_picked_up_again_with_its_own_sound) {
    const tw::Vec2 grab = at("Squishy_Ball");
    const tw::Vec2 slime = at("Slime");
    mouse_motion(grab);
    mouse_button(SDL_MOUSEBUTTONDOWN, grab);
    frames(1);
    EXPECT_TRUE(playing("Squishy_Sound"));
    EXPECT_FALSE(playing("Slime_Loop"));
    for (int i = 1; i <= 12; ++i) {
        mouse_motion({grab.x + (slime.x - grab.x) * static_cast<float>(i) / 12, grab.y + (slime.y - grab.y) * static_cast<float>(i) / 12});
        frames(1);
    }
    mouse_button(SDL_MOUSEBUTTONUP, slime);
    frames(120);  // the slime settles from the bump
    ASSERT_FALSE(raycaster().isMouseDrag);
    ASSERT_LT(body("Slime").largest_displacement(), 0.01f);
    const tw::Vec3 resting = tw::find("Squishy_Ball")->world_position();

    const tw::Vec2 again = at("Squishy_Ball");
    mouse_motion(again);
    mouse_button(SDL_MOUSEBUTTONDOWN, again);
    frames(1);
    EXPECT_TRUE(raycaster().isMouseDrag);
    EXPECT_FALSE(playing("Slime_Loop"));
    for (int i = 1; i <= 10; ++i) mouse_motion({again.x, again.y + 40 * static_cast<float>(i)}), frames(1);
    mouse_button(SDL_MOUSEBUTTONUP, {again.x, again.y + 400});
    frames(1);
    EXPECT_LT(tw::find("Squishy_Ball")->world_position().y, resting.y - 1.5f);
}

TEST_F(SdlWindowHands, focus_lost_and_regained_lets_go_of_a_finger_whose_lift_never_came) {
    finger(SDL_FINGERDOWN, 61, at("Slime"));
    frames(2);
    ASSERT_TRUE(playing("Slime_Loop"));
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = window_id();
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    frames(1);
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&e);
    frames(2);
    // The lift of finger 61 happened while the window was away and never arrives.
    EXPECT_EQ(tw::input().touch_count(), 0);
    EXPECT_FALSE(playing("Slime_Loop"));
    // A new finger is the primary pointer again: the menu button answers it.
    const tw::Vec2 menu = at("Menu_Button");
    finger(SDL_FINGERDOWN, 62, menu);
    frames(1);
    EXPECT_EQ(tw::input().touch(0).finger, 0);
    finger(SDL_FINGERUP, 62, menu);
    frames(2);
    EXPECT_EQ(tw::find("Controller")->get<slime::GameController>()->gameState, slime::GameState::MENU);
}

TEST_F(SdlWindowHands, a_finger_lifted_in_a_one_finger_play_is_let_go_and_the_slime_rests_after) {
    // Two fingers knead; the first lifts and a third taps through the menu to the shapes,
    // which follow one finger only, while the second finger stays down.
    finger(SDL_FINGERDOWN, 71, at("Slime"));
    finger(SDL_FINGERDOWN, 72, {at("Slime").x + 80, at("Slime").y});
    frames(2);
    finger(SDL_FINGERUP, 71, at("Slime"));
    frames(1);
    tap_finger(73, at("Menu_Button"));
    frames(30);
    tap_finger(73, at("Shapes_Button"));
    frames(30);
    ASSERT_FALSE(tw::input().multi_touch());
    ASSERT_TRUE(tw::find("Shapes_Play"));
    finger(SDL_FINGERUP, 72, {300, 700});
    frames(2);
    EXPECT_EQ(tw::input().touch_count(), 0);
    tap_finger(74, at("Slime_Game_Button"));
    frames(120);
    EXPECT_EQ(tw::input().touch_count(), 0);
    EXPECT_FALSE(playing("Slime_Loop"));
    EXPECT_LT(body("Slime").largest_displacement(), 0.01f);
}

TEST_F(SdlWindowHands, the_wheel_leaves_a_list_behind_the_open_menu_alone_and_scrolls_it_once_closed) {
    auto& list = *tw::find("Slime_List")->get<tw::ScrollView>();
    // The top of the list, which the open menu panel leaves uncovered.
    const tw::Rect r = tw::find("Slime_List")->world_rect();
    const tw::Vec2 over = tw::View::world_to_screen({r.center.x, r.top() - 0.6f, 0});
    click(at("Menu_Button"));
    frames(30);
    mouse_motion(over);
    wheel(-3);
    frames(30);
    EXPECT_EQ(list.vertical_position(), 1);
    click(at("Close_Menu_Button"));
    frames(30);
    mouse_motion(over);
    wheel(-3);
    frames(30);
    EXPECT_LT(list.vertical_position(), 1);
}

TEST_F(SdlWindowHands, esc_closes_an_interstitial_once_its_countdown_has_ended_and_never_before) {
    tw::Engine::main().skip_idle(tw::HouseAds::kQuietStart + 1);
    tw::ads().show_interstitial();
    ASSERT_EQ(tw::HouseAds::main().interstitials_shown(), 1);
    auto esc = [&] {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = window_id();
        e.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&e);
        frames(1);
    };
    auto menu_open = [] { return tw::find("Controller")->get<slime::GameController>()->gameState == slime::GameState::MENU; };
    frames(60);  // one second of its two
    esc();
    click(at("Menu_Button"));
    EXPECT_FALSE(menu_open()) << "the advert still takes every tap";
    frames(70);
    esc();
    click(at("Menu_Button"));
    EXPECT_TRUE(menu_open());
    click(at("Close_Menu_Button"));
}

}  // namespace
