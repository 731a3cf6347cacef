// The window's pointer feed and what it puts in front of the game: each SDL
// event reaches the game once, the grown-ups' check opens addresses only for
// the right answer, and house adverts answer after they close.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/house_ad_overlay.h"
#include "platform/sdl/parental_gate.h"
#include "platform/sdl/pointer_feed.h"

namespace {

using tw::sdl::PointerEvent;
using Kind = PointerEvent::Kind;

SDL_Event mouse_button(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST(SdlPointerFeed, each_event_reaches_the_game_once_and_fingers_get_slots_in_order) {
    struct Step {
        const char* what;
        SDL_Event event;
        std::optional<PointerEvent> want;
    };
    const std::vector<Step> steps = {
        {"a mouse press is the primary pointer, in canvas pixels", mouse_button(SDL_MOUSEBUTTONDOWN, 100, 200),
         PointerEvent{Kind::Down, 0, {100, 200}}},
        {"a mouse made up from a touch is dropped", mouse_button(SDL_MOUSEBUTTONUP, 5, 5, SDL_TOUCH_MOUSEID), std::nullopt},
        {"the mouse lets go", mouse_button(SDL_MOUSEBUTTONUP, 110, 210), PointerEvent{Kind::Up, 0, {110, 210}}},
        {"a touch made up from the mouse is dropped", finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),
         std::nullopt},
        {"the first finger is primary", finger(SDL_FINGERDOWN, 41, 0.5f, 0.25f), PointerEvent{Kind::Down, 0, {540, 480}}},
        {"a second finger is finger 1", finger(SDL_FINGERDOWN, 42, 0.1f, 0.1f), PointerEvent{Kind::Down, 1, {108, 192}}},
        {"the mouse cannot press while a finger holds the primary slot", mouse_button(SDL_MOUSEBUTTONDOWN, 1, 1),
         std::nullopt},
        {"the second finger moves", finger(SDL_FINGERMOTION, 42, 0.2f, 0.1f), PointerEvent{Kind::Move, 1, {216, 192}}},
        {"the first finger lifts", finger(SDL_FINGERUP, 41, 0.5f, 0.25f), PointerEvent{Kind::Up, 0, {540, 480}}},
        {"a new finger takes the free primary slot", finger(SDL_FINGERDOWN, 43, 0, 1), PointerEvent{Kind::Down, 0, {0, 1920}}},
        {"a finger never seen going down is ignored", finger(SDL_FINGERUP, 99, 0, 0), std::nullopt},
    };
    tw::sdl::PointerFeed feed;
    for (const Step& s : steps) {
        const auto got = feed.translate(s.event);
        ASSERT_EQ(got.has_value(), s.want.has_value()) << s.what;
        if (!got) continue;
        EXPECT_EQ(got->kind, s.want->kind) << s.what;
        EXPECT_EQ(got->finger, s.want->finger) << s.what;
        EXPECT_EQ(got->position, s.want->position) << s.what;
    }
    std::vector<int> released;
    feed.release_all([&](const PointerEvent& e) { released.push_back(e.finger); });
    EXPECT_EQ(released, (std::vector<int>{0, 1}));
}

class SdlGateTest : public ::testing::Test {
protected:
    std::vector<std::string> opened;
    tw::sdl::ParentalGate gate{[this](const std::string& url) { opened.push_back(url); }};
    int index_of(bool right) const {
        for (int i = 0; i < 3; ++i)
            if ((gate.answers()[static_cast<std::size_t>(i)] == gate.first() + gate.second()) == right) return i;
        return -1;
    }
    void tap(const tw::sdl::HitBox& b) {
        const tw::Vec2 centre{b.x + b.w / 2, b.y + b.h / 2};
        gate.pointer({Kind::Down, 0, centre});
        gate.pointer({Kind::Up, 0, centre});
    }
};

TEST_F(SdlGateTest, the_sum_has_one_right_answer_among_three_different_ones) {
    for (int round = 0; round < 50; ++round) {
        gate.ask("https://example.com");
        const auto& a = gate.answers();
        EXPECT_TRUE(a[0] != a[1] && a[1] != a[2] && a[0] != a[2]);
        EXPECT_GE(index_of(true), 0);
        for (int v : a) EXPECT_GT(v, 0);
    }
}

TEST_F(SdlGateTest, only_the_right_answer_opens_the_address) {
    struct Case {
        const char* what;
        int tapped;  // -1: close button, 0: a wrong answer, 1: the right one
        bool opens;
    } cases[] = {{"close", -1, false}, {"wrong", 0, false}, {"right", 1, true}};
    for (const Case& c : cases) {
        opened.clear();
        gate.ask("https://example.com/" + std::string(c.what));
        ASSERT_TRUE(gate.is_open());
        tap(c.tapped < 0 ? tw::sdl::ParentalGate::close_box() : tw::sdl::ParentalGate::answer_box(index_of(c.tapped == 1)));
        EXPECT_FALSE(gate.is_open()) << c.what;
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.what;
    }
    EXPECT_EQ(opened.back(), "https://example.com/right");
}

TEST_F(SdlGateTest, a_press_that_slides_off_its_button_does_nothing) {
    gate.ask("https://example.com");
    const auto b = tw::sdl::ParentalGate::answer_box(index_of(true));
    gate.pointer({Kind::Down, 0, {b.x + 5, b.y + 5}});
    gate.pointer({Kind::Up, 0, {b.x - 100, b.y - 100}});
    EXPECT_TRUE(gate.is_open());
    EXPECT_TRUE(opened.empty());
}

TEST(SdlHouseAds, an_interstitial_can_be_closed_only_after_two_seconds) {
    tw::sdl::HouseAdOverlay ads;
    ads.interstitial();
    ads.tick(1.9);
    ads.press_close();
    EXPECT_TRUE(ads.is_open());
    ads.tick(0.2);
    ads.press_close();
    EXPECT_FALSE(ads.is_open());
}

TEST(SdlHouseAds, a_rewarded_video_answers_after_it_closes_in_the_ads_step) {
    struct Case {
        const char* what;
        double watched;
        bool close_early;
        bool completed;
    } cases[] = {{"watched to the end", 5.1, false, true}, {"closed early", 2, true, false}};
    for (const Case& c : cases) {
        tw::sdl::HouseAdOverlay ads;
        std::vector<bool> answers;
        ads.rewarded([&](bool done) { answers.push_back(done); }, {});
        ads.update();
        EXPECT_TRUE(answers.empty()) << c.what << ": no answer while it shows";
        ads.tick(c.watched);
        if (c.close_early) ads.press_close();
        EXPECT_FALSE(ads.is_open()) << c.what;
        EXPECT_TRUE(answers.empty()) << c.what << ": the answer waits for the engine's ads step";
        ads.update();
        EXPECT_EQ(answers, std::vector<bool>{c.completed}) << c.what;
    }
}

TEST(SdlHouseAds, a_second_video_asked_for_while_one_shows_is_answered_not_watched) {
    tw::sdl::HouseAdOverlay ads;
    std::vector<int> order;
    ads.rewarded([&](bool done) { order.push_back(done ? 1 : 10); }, {});
    ads.rewarded([&](bool done) { order.push_back(done ? 2 : 20); }, {});
    ads.update();
    ads.tick(6);
    ads.update();
    EXPECT_EQ(order, (std::vector<int>{20, 1}));
}

}  // namespace
