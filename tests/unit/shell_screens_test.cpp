// The main menu's music draw and the rate-us prompt's delay, over many starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "fixture.h"
#include "platform/api.h"
#include "shell/main_menu_script.h"
#include "shell/rate_us_script.h"

namespace {

class ShellScreens : public test::EngineTest {
protected:
    // The preferences are emptied after the base set-up, so a rate_done left by an earlier test
    // cannot silence the prompt.
    void SetUp() override {
        EngineTest::SetUp();
        tw::prefs().open_in_memory();
    }
    tw::AudioSource& source(const std::string& name, const tw::AudioClip& clip, bool loop) {
        auto& s = tw::add_component<tw::AudioSource>(make(name));
        // Only the address is kept, so the clip has to outlive the source; the tests declare it
        // first, in the same or an enclosing scope.
        s.clip = &clip;
        s.loop = loop;
        return s;
    }
    /// A fresh visit: a new controller object starts in the next frame.
    template <class T> T& visit(const std::string& name) {
        auto& c = tw::add_component<T>(make(name));
        wake();
        frames(1);
        return c;
    }
};

TEST_F(ShellScreens, every_menu_start_plays_exactly_one_track_and_each_comes_up_about_a_third_of_the_time) {
    const tw::AudioClip tune{"Music", "Audio/Music", {}, 40};
    std::array<tw::AudioSource*, 3> tracks{};
    for (int n = 0; n < 3; ++n) tracks[n] = &source("Bg_Sound" + std::to_string(n + 1), tune, true);
    tracks[2]->play();  // a track left playing by the last visit

    std::array<int, 3> drawn{};
    constexpr int kVisits = 600;
    for (int i = 0; i < kVisits; ++i) {
        auto& menu = visit<shell::MainMenu_Script>("Menu" + std::to_string(i));
        int playing = 0;
        for (int n = 0; n < 3; ++n) playing += tracks[n]->is_playing() ? 1 : 0;
        ASSERT_EQ(playing, 1) << "visit " << i;
        // track() counts from 1 like the Bg_Sound names, while the array counts from 0.
        ASSERT_TRUE(tracks[menu.track() - 1]->is_playing());
        ++drawn[menu.track() - 1];
    }
    for (int count : drawn) {
        // With 600 visits each track is expected 200 times and may land between 141 and 259. An
        // even draw strays by about 12, so the margin is some five times that.
        EXPECT_GT(count, kVisits / 3 - 60);
        EXPECT_LT(count, kVisits / 3 + 60);
    }
}

TEST_F(ShellScreens, a_track_drawn_again_at_the_next_visit_starts_over_from_its_beginning) {
    // A 10 s tune and 8 s between visits: a repeated draw that kept the old
    // voice running would fall silent before the next visit.
    const tw::AudioClip tune{"Music", "Audio/Music", {}, 10};
    std::array<tw::AudioSource*, 3> tracks{};
    // Looping is off, so a voice that was not restarted really does end.
    for (int n = 0; n < 3; ++n) tracks[n] = &source("Bg_Sound" + std::to_string(n + 1), tune, false);
    int repeats = 0, last = 0;
    for (int i = 0; i < 40; ++i) {
        const int drawn = visit<shell::MainMenu_Script>("Menu" + std::to_string(i)).track();
        // last starts at 0, which is no track number, so the first visit never counts as a repeat.
        repeats += drawn == last ? 1 : 0;
        last = drawn;
        frames(8 * 60);
        ASSERT_TRUE(tracks[drawn - 1]->is_playing()) << "visit " << i;
    }
    // Without a repeat the loop would have proved nothing about restarting.
    EXPECT_GT(repeats, 0) << "no visit drew the same track twice in a row";
}

TEST_F(ShellScreens, the_rate_prompt_slides_in_between_20_and_50_seconds_after_its_screen_starts) {
    const tw::AudioClip chime{"PopUp", "Audio/PopUp", {}, 1};
    float earliest = 1e9f, latest = 0;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        // Runs the set-up again so that each seed starts with a new scene and empty preferences.
        SetUp();
        tw::Random::seed(seed);
        tw::GameObject& popup = make("RateUs_PopUp");
        popup.set_position(shell::kRatePopUpHidden);
        auto& sound = source("PopUp_Sound", chime, false);
        visit<shell::RateUs_Script>("Menu");
        const double started = tw::clock().now();
        while (popup.position() == shell::kRatePopUpHidden && tw::clock().now() < started + 60) frames(1);
        const float after = static_cast<float>(tw::clock().now() - started);
        EXPECT_GE(after, 20.0f) << "seed " << seed;
        // The position is looked at only between frames, so the move can be noticed late; one and
        // a half frames of slack make the limit 50.025 s.
        EXPECT_LE(after, 50.0f + 1.5f / 60) << "seed " << seed;
        EXPECT_TRUE(sound.is_playing()) << "seed " << seed;
        earliest = std::min(earliest, after);
        latest = std::max(latest, after);
        // A third of a second at 60 frames per second, enough for the slide to finish.
        frames(20);
        EXPECT_EQ(popup.position(), shell::kRatePopUpShown) << "seed " << seed;
    }
    // The draw spreads over the whole window rather than sticking to one end.
    EXPECT_LT(earliest, 26.0f);
    // Each limit leaves 6 of the 30 seconds at its end. With 60 even draws, the chance that none
    // falls into such a stretch is 0.8 to the 60th power, about one in 650,000.
    EXPECT_GT(latest, 44.0f);
}

TEST_F(ShellScreens, the_rate_prompt_stays_away_once_the_player_agreed_to_rate) {
    tw::prefs().set("rate_done", 1);
    tw::GameObject& popup = make("RateUs_PopUp");
    popup.set_position(shell::kRatePopUpHidden);
    const tw::AudioClip chime{"PopUp", "Audio/PopUp", {}, 1};
    auto& sound = source("PopUp_Sound", chime, false);
    visit<shell::RateUs_Script>("Menu");
    // These 3600 frames last 60 s, which is past the latest moment, 50 s, at which the prompt
    // could appear.
    frames(60 * 60);
    EXPECT_EQ(popup.position(), shell::kRatePopUpHidden);
    EXPECT_FALSE(sound.is_playing());
}

}  // namespace
