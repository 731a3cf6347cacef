// The ads layer misbehaving as real networks do: answering twice, late (after
// the screen was left), never, or with no fill, in any order with other input.
// A reward is paid at most once per watched video and never after its screen
// is gone; interstitials keep their pacing whatever asks for them.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/api.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene.h"
#include "shell/game_manager.h"
#include "studio/main_scene_script.h"

namespace {

// Stands in for an ad network by keeping the answer callbacks of rewarded videos instead of
// calling them, so a test decides when, how often and in which order they are answered. The
// fixture starts the engine, puts this presenter into the house ads and opens the studio scene;
// the tests then compare the saved coins or the number of interstitials shown. Pacing is checked
// by running frames until the game clock reaches a given time, not by waiting in real time.
struct HeldAnswers : tw::AdPresenter {
    void interstitial() override { ++shown; }
    void rewarded(std::function<void(bool)> done, const tw::Reward&) override { held.push_back(std::move(done)); }
    std::vector<std::function<void(bool)>> held;
    int shown = 0;
};

class AdsFaults : public ::testing::Test {
protected:
    void SetUp() override {
        tw::Log::set_echo(false);
        tw::EngineOptions options;
        options.data_dir = TWIRL_GAME_DATA;
        options.seed = 3;
        tw::Engine::main().start(options);
        tw::HouseAds::main().set_presenter(&ads);
    }
    void TearDown() override {
        tw::Engine::main().shutdown();
        // The presenter is a member of this fixture and dies with it, while HouseAds::main()
        // outlives the test, so the pointer must be taken back here.
        tw::HouseAds::main().set_presenter(nullptr);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) tw::Engine::main().frame();
    }
    studio::MainScene_Script* open_studio() {
        tw::load_scene(3);
        // Frames must run before the script is looked up; a null result means that the studio did
        // not open, which callers assert against.
        frames(2);
        return tw::find_component<studio::MainScene_Script>();
    }
    HeldAnswers ads;
};

TEST_F(AdsFaults, a_video_answered_twice_pays_its_coins_once) {
    auto* studio = open_studio();
    ASSERT_NE(studio, nullptr);
    studio->ShowRewardedVideo2();
    // Makes sure that the callback was really held before it is indexed.
    ASSERT_EQ(ads.held.size(), 1u);
    ads.held[0](true);
    // The same callback again: paying per answer would give 100 coins instead of 50.
    ads.held[0](true);
    frames(1);
    EXPECT_EQ(tw::prefs().get("Coins"), 50);
}

TEST_F(AdsFaults, an_answer_after_the_studio_was_left_pays_nothing_and_harms_nothing) {
    auto* studio = open_studio();
    ASSERT_NE(studio, nullptr);
    studio->ShowRewardedVideo2();
    tw::load_scene(1);
    frames(3);
    // The studio must really be gone before the answer comes, or the test would only repeat the
    // ordinary case.
    ASSERT_NE(tw::current_scene(), 3);
    ads.held.at(0)(true);
    // Runs on for a while so that a late effect of the answer, on the coins or on the scene, has
    // time to show.
    frames(60);
    EXPECT_EQ(tw::prefs().get("Coins"), 0);
    EXPECT_EQ(tw::current_scene(), 1);
}

TEST_F(AdsFaults, a_video_closed_early_or_unfilled_pays_nothing_and_the_studio_goes_on) {
    auto* studio = open_studio();
    ASSERT_NE(studio, nullptr);
    studio->ShowRewardedVideo2();
    // Two videos are pending at once, so held[0] and held[1] belong to separate requests.
    studio->ShowRewardedVideo2();
    ads.held.at(1)(false);  // answered out of order
    ads.held.at(0)(false);
    frames(30);
    EXPECT_EQ(tw::prefs().get("Coins"), 0);
    studio->ShowRewardedVideo2();  // a later video still pays
    ads.held.at(2)(true);
    EXPECT_EQ(tw::prefs().get("Coins"), 50);
}

TEST_F(AdsFaults, interstitials_wait_two_minutes_after_launch_and_three_minutes_after_the_last) {
    // Seconds after launch at which something asks, and whether one shows.
    const std::pair<double, bool> asks[] = {{1, false},    {119.9, false}, {120.5, true}, {121, false},
                                            {300, false},  {300.6, true},  {301, false},  {480.4, false},
                                            {480.7, true}, {700, true}};
    // Refused asks must not restart the wait. The one at 120.5 shows, so 300 is too early at 179.5
    // s after it, but 300.6 shows at 180.1 s. Likewise 480.4 comes 179.8 s after 300.6 and is
    // refused, and 480.7 shows.
    for (auto [at, shows] : asks) {
        while (tw::clock().now() < at) frames(1);
        // Counting from here checks this ask alone, whatever was shown earlier.
        const int before = ads.shown;
        tw::ads().show_interstitial();
        EXPECT_EQ(ads.shown - before, shows ? 1 : 0) << "asked at " << at << " s";
    }
}

TEST_F(AdsFaults, no_interstitial_shows_in_the_half_minute_after_a_loading_screen) {
    while (tw::clock().now() < 400) frames(60);
    // At 400 s the waits after launch and after an earlier interstitial no longer stand in the
    // way, so a refusal below can come only from the loading screen. The name set here is where
    // scene 2 goes on to, and the loop waits until that scene, index 1, is open.
    shell::GameManager::Instance().scene_name = "home";
    tw::load_scene(2);
    while (tw::SceneManager::main().current_index() != 1) frames(1);
    // The wait is measured from the scene's opening, not from the request to load it. Asks half a
    // second before and a tenth of a second after its end pin the limit from both sides.
    const double opened = tw::clock().now();
    tw::ads().show_interstitial();
    EXPECT_EQ(ads.shown, 0);
    EXPECT_NE(tw::Log::lines().back().find("interstitial skipped: "), std::string::npos);
    while (tw::clock().now() < opened + tw::HouseAds::kAfterLoading - 0.5) frames(1);
    tw::ads().show_interstitial();
    EXPECT_EQ(ads.shown, 0);
    while (tw::clock().now() < opened + tw::HouseAds::kAfterLoading + 0.1) frames(1);
    tw::ads().show_interstitial();
    EXPECT_EQ(ads.shown, 1);
    EXPECT_EQ(tw::Log::lines().back(), "interstitial shown");
}

}  // namespace
