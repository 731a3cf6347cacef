// The window's pointer feed and what it puts in front of the game: each SDL
// event reaches the game once, the grown-ups' check opens addresses only for
// the right answer, and house adverts answer after they close.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/sdl/house_ad_overlay.h"
#include "platform/sdl/parental_gate.h"
#include "platform/sdl/pointer_feed.h"

namespace {

using tw::sdl::PointerEvent;
using Kind = PointerEvent::Kind;

// The event is zeroed first, so fields not set here are 0. `which` tells a real mouse from
// SDL_TOUCH_MOUSEID, the id SDL gives mouse events it makes up from touches.
SDL_Event mouse_button(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, and not as pixels. The default
// touch id merely has to differ from SDL_MOUSE_TOUCHID, which marks touches made up from the
// mouse.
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
        // Empty means that the feed must drop the event.
        std::optional<PointerEvent> want;
    };
    // The steps build on each other and their order matters: who holds which slot carries over
    // from one to the next. Finger positions are scaled to the 1080 x 1920 canvas, so (0.5, 0.25)
    // becomes (540, 480), while mouse positions pass through as they are.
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
        // Both sides must agree on whether there is an event before either is dereferenced, hence
        // ASSERT and the skip when both are empty.
        ASSERT_EQ(got.has_value(), s.want.has_value()) << s.what;
        if (!got) continue;
        EXPECT_EQ(got->kind, s.want->kind) << s.what;
        EXPECT_EQ(got->finger, s.want->finger) << s.what;
        EXPECT_EQ(got->position, s.want->position) << s.what;
    }
    std::vector<int> released;
    // Finger 43 still holds slot 0 and finger 42 slot 1, since neither was lifted in the steps, so
    // both slots must be released.
    feed.release_all([&](const PointerEvent& e) { released.push_back(e.finger); });
    EXPECT_EQ(released, (std::vector<int>{0, 1}));
}

class SdlGateTest : public ::testing::Test {
protected:
    std::vector<std::string> opened;
    // The callback notes the address instead of opening it, so `opened` shows what would have
    // reached the browser. `opened` is declared before the gate and so outlives it.
    tw::sdl::ParentalGate gate{[this](const std::string& url) { opened.push_back(url); }, 7};
    void tap_at(tw::Vec2 p) {
        gate.pointer({Kind::Down, 0, p});
        gate.pointer({Kind::Up, 0, p});
    }
    // A box's x and y are its top left corner, so half the width and height lead to its middle.
    void tap(const tw::sdl::HitBox& b) { tap_at({b.x + b.w / 2, b.y + b.h / 2}); }
    // Takes decimal digits alone: '7' - '0' is 7, the number key_box() wants for that key.
    void type(const std::string& digits) {
        for (char c : digits) tap(tw::sdl::ParentalGate::key_box(c - '0'));
    }
    void enter() { tap(tw::sdl::ParentalGate::key_box(tw::sdl::ParentalGate::kEnter)); }
    // The value is fixed before the first tap, so it still belongs to the problem that was showing
    // when the caller read it.
    void answer(int value) {
        type(std::to_string(value));
        enter();
    }
    // One more than the right answer can never be right, whatever the problem: for 42 it types 43.
    void wrong_answer() { answer(gate.answer() + 1); }
};

TEST_F(SdlGateTest, each_problem_is_a_two_digit_sum_or_a_times_table_product_with_no_answers_to_choose_from) {
    // The problems vary, so many rounds are checked rather than one.
    for (int round = 0; round < 200; ++round) {
        gate.ask("https://example.com");
        const std::string& q = gate.question();
        int a = 0, b = 0;
        char op = 0;
        // Reads the problem back from its text: "12 + 15" gives a = 12, op = '+' and b = 15, so
        // the answer must be 27. Fewer than three parts read would leave the values at 0, so the
        // test stops there.
        ASSERT_EQ(std::sscanf(q.c_str(), "%d %c %d", &a, &op, &b), 3) << q;
        if (op == '+') {
            EXPECT_GE(a, 10) << q;
            EXPECT_GE(b, 10) << q;
            EXPECT_EQ(gate.answer(), a + b) << q;
        } else {
            ASSERT_EQ(op, 'x') << q;
            EXPECT_GE(a * b, 24) << q;
            EXPECT_EQ(gate.answer(), a * b) << q;
        }
        EXPECT_GE(gate.answer(), 10) << "a one-digit answer is a guess away";
        EXPECT_LT(gate.answer(), 1000);
        EXPECT_TRUE(gate.typed().empty());
    }
}

// One gate serves all the cases in turn. The table holds a single wrong answer, fewer than the
// three that lock the pad, so the later cases can still get through. The actions read
// gate.answer() when they run, after ask() has set the problem.
TEST_F(SdlGateTest, only_the_right_answer_typed_and_confirmed_opens_the_address) {
    struct Case {
        const char* what;
        std::function<void()> act;
        bool opens, stays_open;
    } cases[] = {
        {"the right answer", [&] { answer(gate.answer()); }, true, false},
        {"a wrong answer", [&] { wrong_answer(); }, false, true},
        {"the right digits without OK", [&] { type(std::to_string(gate.answer())); }, false, true},
        {"a slip mended with the delete key", [&] {
             // The case before left its digits typed without OK, so this one also relies on ask()
             // starting with an empty entry. After the 9 and the delete key, the answer's digits
             // must stand alone.
             type("9");
             tap(tw::sdl::ParentalGate::key_box(tw::sdl::ParentalGate::kDelete));
             answer(gate.answer());
         }, true, false},
        {"the close button", [&] { tap(tw::sdl::ParentalGate::close_box()); }, false, false},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so the count below is of this case's openings alone.
        opened.clear();
        gate.ask("https://example.com/page");
        c.act();
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.what;
        EXPECT_EQ(gate.is_open(), c.stays_open) << c.what;
    }
}

TEST_F(SdlGateTest, a_wrong_answer_brings_a_new_problem_and_three_lock_the_pad_even_across_closing) {
    gate.ask("https://example.com");
    const std::string first = gate.question();
    // The first of three wrong answers; the second must not lock the pad yet, and the third must.
    wrong_answer();
    EXPECT_NE(gate.question(), first);
    EXPECT_TRUE(gate.typed().empty());
    wrong_answer();
    EXPECT_FALSE(gate.locked());
    wrong_answer();
    ASSERT_TRUE(gate.locked());
    // Locked: not even the right answer opens anything, and closing and asking again keeps the lock.
    answer(gate.answer());
    tap(tw::sdl::ParentalGate::close_box());
    // Time runs on while the check is closed. One second of the lock is left here, and the 1.1
    // seconds ticked further down end it with a tenth to spare, so the result does not hang on
    // rounding.
    gate.tick(tw::sdl::ParentalGate::kLockSeconds - 1);
    gate.ask("https://example.com/again");
    answer(gate.answer());
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(gate.locked());
    gate.tick(1.1);
    EXPECT_FALSE(gate.locked());
    answer(gate.answer());
    // Exactly one address, the one asked for last: the first request ended when its check was
    // closed.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/again"});
}

TEST_F(SdlGateTest, a_press_that_slides_off_its_key_does_nothing) {
    gate.ask("https://example.com");
    const auto b = tw::sdl::ParentalGate::key_box(5);
    // The press lands 5 px inside the key's corner and the release well outside it, so the press
    // alone must not type the digit.
    gate.pointer({Kind::Down, 0, {b.x + 5, b.y + 5}});
    gate.pointer({Kind::Up, 0, {b.x - 100, b.y - 100}});
    EXPECT_TRUE(gate.typed().empty());
    EXPECT_TRUE(gate.is_open());
}

TEST_F(SdlGateTest, a_thousand_random_taps_never_open_a_link) {
    // A child taps anywhere, again and again, a fifth of a second apart, and taps the link again when the check closes.
    std::minstd_rand taps(2024);
    std::uniform_real_distribution<float> x(0, 1080), y(0, 1920);
    int asked = 0, locks = 0;
    bool was_locked = false;
    for (int i = 0; i < 1000; ++i) {
        if (!gate.is_open()) gate.ask("https://example.com/" + std::to_string(++asked));
        tap_at({x(taps), y(taps)});
        gate.tick(0.2);
        // Counts the moments a lock begins; a lock that lasts over many taps counts once.
        if (gate.locked() && !was_locked) ++locks;
        was_locked = gate.locked();
    }
    EXPECT_TRUE(opened.empty());
    // The taps did reach the pad: wrong answers were typed and locked it.
    EXPECT_GT(locks, 0);
}

TEST(SdlHouseAds, an_interstitial_can_be_closed_only_after_two_seconds) {
    tw::sdl::HouseAdOverlay ads;
    ads.interstitial();
    ads.tick(1.9);
    ads.press_close();
    EXPECT_TRUE(ads.is_open());
    // 1.9 + 0.2 = 2.1 seconds, just past the limit, so the same press that was refused before now
    // closes it.
    ads.tick(0.2);
    ads.press_close();
    EXPECT_FALSE(ads.is_open());
}

// Closing and answering are two steps: tick() or press_close() ends the video, and the next
// update() calls back. A video watched for 5.1 seconds ends by itself with true; one closed after
// 2 seconds gives false.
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
        // Compares the whole list, so a second answer would fail as well as a wrong one.
        EXPECT_EQ(answers, std::vector<bool>{c.completed}) << c.what;
    }
}

// Each number tells both the video and its result: 1 or 10 for the first, 2 or 20 for the second,
// with the tens meaning not completed. The expected 20, 1 says that the second request is turned
// down first, while the first video goes on and still earns its reward.
TEST(SdlHouseAds, a_second_video_asked_for_while_one_shows_is_answered_not_watched) {
    tw::sdl::HouseAdOverlay ads;
    std::vector<int> order;
    ads.rewarded([&](bool done) { order.push_back(done ? 1 : 10); }, {});
    ads.rewarded([&](bool done) { order.push_back(done ? 2 : 20); }, {});
    // The first video is still showing, so this step can answer the second request alone; the
    // first gets its answer from the update after the tick.
    ads.update();
    ads.tick(6);
    ads.update();
    EXPECT_EQ(order, (std::vector<int>{20, 1}));
}

}  // namespace
