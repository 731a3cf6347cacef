// The flip-book and the mixing bowl: which frame shows when.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "slime/animations/blink_animation.h"
#include "slime/animations/bowl_mixing_animation.h"
#include "slime_plays_fixture.h"

namespace {

// Steps two sprite animations frame by frame, at 60 frames a second, and checks which picture is
// up at which frame. The helpers make numbered sprites and a target object, and changes() both
// advances the scene and logs each switch of picture. Expected frame numbers count from the moment
// changes() is called, so the tests first run one frame to get the routine started. The bowl tests
// build on the same helpers with a timer-driven component that draws on another object.
class Animations : public test::PlaysTest {
protected:
    std::vector<const tw::Sprite*> frames_named(const std::string& stem, int n) {
        std::vector<const tw::Sprite*> out;
        for (int i = 0; i < n; ++i) out.push_back(&sprite(stem + std::to_string(i)));
        return out;
    }
    static std::string shown(const tw::GameObject& o) {
        const auto* r = o.get<tw::SpriteRenderer>();
        // An object without a sprite reads as "start", so the first picture to appear counts as a
        // change.
        return r->sprite ? r->sprite->name : "start";
    }
    /// The picture shown after every frame for `seconds`, as (frame number since now, name) at each change.
    std::vector<std::pair<int, std::string>> changes(const tw::GameObject& o, double seconds) {
        std::vector<std::pair<int, std::string>> out;
        std::string last = shown(o);
        // Adding 0.5 rounds to the nearest whole frame, so that a product such as 2.6 * 60 cannot
        // lose a frame to truncation.
        for (int f = 1; f <= static_cast<int>(seconds * 60 + 0.5); ++f) {
            frames(1);
            // The assignment inside the call makes the new picture the one later frames are
            // compared with. Showing the same picture again leaves no entry.
            if (shown(o) != last) out.emplace_back(f, last = shown(o));
        }
        return out;
    }
    tw::GameObject& sprite_object(const std::string& name) {
        auto& o = make(name);
        tw::add_component<tw::SpriteRenderer>(o);
        return o;
    }
};

using Changes = std::vector<std::pair<int, std::string>>;

TEST_F(Animations, a_flip_book_of_three_shows_them_at_half_second_steps_and_stops_on_the_last) {
    auto& o = sprite_object("Eyes");
    auto& blink = tw::add_component<slime::BlinkAnimation>(o);
    blink.animArray = frames_named("Eye", 3);
    wake();
    frames(1);  // the start: the routine begins waiting now
    // The first picture also waits its half second. The log covers 180 frames, so no entry after
    // 90 shows that the run has ended.
    EXPECT_EQ(changes(o, 3), (Changes{{30, "Eye0"}, {60, "Eye1"}, {90, "Eye2"}}));
}

TEST_F(Animations, a_looping_flip_book_shows_its_first_frame_again_after_the_last_one_time_later) {
    auto& o = sprite_object("Eyes");
    auto& blink = tw::add_component<slime::BlinkAnimation>(o);
    blink.animArray = frames_named("Eye", 3);
    blink.loop = true;
    wake();
    frames(1);
    // The last picture is held for 30 frames like the others, so the second round begins at 120
    // with no extra pause.
    EXPECT_EQ(changes(o, 2.6), (Changes{{30, "Eye0"}, {60, "Eye1"}, {90, "Eye2"}, {120, "Eye0"}, {150, "Eye1"}}));
}

TEST_F(Animations, frames_that_repeat_the_picture_up_are_held_without_a_wake_between_them) {
    auto& o = sprite_object("Face");
    const tw::Sprite *open = &sprite("Open"), *shut = &sprite("Shut");
    // The renderer already shows the first picture, so the three leading entries are all repeats.
    o.get<tw::SpriteRenderer>()->sprite = open;
    auto& blink = tw::add_component<slime::BlinkAnimation>(o);
    blink.animArray = {open, open, open, shut};
    blink.time = 0.25f;
    blink.loop = true;
    wake();
    frames(1);
    // Nothing is due until the eyes shut a whole second later, and the cycle keeps its timing.
    EXPECT_NEAR(tw::Engine::main().seconds_until_due(), 1.0, 1.0 / 30);
    // Each entry lasts 15 frames: three repeats pass unseen and "Shut" comes with the fourth at
    // 60. "Open" returns at 75 and is held until 120.
    EXPECT_EQ(changes(o, 2.6), (Changes{{60, "Shut"}, {75, "Open"}, {120, "Shut"}, {135, "Open"}}));
}

TEST_F(Animations, a_loop_of_one_picture_waits_its_length_instead_of_spinning) {
    auto& o = sprite_object("Face");
    const tw::Sprite* open = &sprite("Open");
    o.get<tw::SpriteRenderer>()->sprite = open;
    auto& blink = tw::add_component<slime::BlinkAnimation>(o);
    blink.animArray = {open, open};
    blink.loop = true;
    wake();
    frames(1);
    // No entry differs from the picture shown, so the wait is one whole round: 2 entries of 0.5 s.
    EXPECT_NEAR(tw::Engine::main().seconds_until_due(), 1.0, 1.0 / 30);
    frames(120);
    EXPECT_EQ(shown(o), "Open");
}

TEST_F(Animations, the_backward_run_shows_the_frames_last_to_first_on_the_named_object_once) {
    auto& own = sprite_object("Icon");
    auto& other = sprite_object("Bowl_Top");
    auto& blink = tw::add_component<slime::BlinkAnimation>(own);
    blink.animArray = frames_named("F", 3);
    blink.time = 0.25f;
    wake();
    // Lets the forward run on "Icon" finish, which takes 3 * 15 = 45 frames, before the backward
    // one is asked for.
    frames(200);
    blink.repeatAnimation("Bowl_Top");
    EXPECT_EQ(changes(other, 2), (Changes{{15, "F2"}, {30, "F1"}, {45, "F0"}}));
}

// Puts the component on "Bowl" and its picture on a separate "Bowl_Mix", which it is given by
// name. bowl_top_ is null until bowl() has run.
class Bowl : public Animations {
protected:
    slime::BowlMixingAnimation& bowl(int n, float interval = 1) {
        bowl_top_ = &sprite_object("Bowl_Mix");
        auto& b = tw::add_component<slime::BowlMixingAnimation>(make("Bowl"));
        b.animArray = frames_named("Mix", n);
        b.waitInSeconds = interval;
        b.NameOfSprite = "Bowl_Mix";
        wake();
        frames(1);
        return b;
    }
    tw::GameObject* bowl_top_ = nullptr;
};

TEST_F(Bowl, starting_twice_runs_one_timer) {
    auto& b = bowl(6);
    b.StartAnimation();
    b.StartAnimation();
    frames(60 * 3);
    // Three seconds at one step a second give 3; a second timer would have doubled it. The counter
    // is one ahead of the index of the picture shown.
    EXPECT_EQ(b.counterOfLimit, 3);
    EXPECT_EQ(shown(*bowl_top_), "Mix2");
}

TEST_F(Bowl, after_a_stop_the_next_start_continues_with_the_next_frame_one_interval_later) {
    auto& b = bowl(6);
    b.StartAnimation();
    frames(120);
    b.StopAnimation();
    EXPECT_EQ(shown(*bowl_top_), "Mix1");
    frames(200);
    EXPECT_EQ(shown(*bowl_top_), "Mix1");
    b.StartAnimation();
    const auto seen = changes(*bowl_top_, 1.1);
    ASSERT_FALSE(seen.empty());
    // The interval starts afresh at the restart: a full 60 frames pass before "Mix2", however long
    // the stop lasted.
    EXPECT_EQ(seen.front(), (std::pair<int, std::string>{60, "Mix2"}));
}

TEST_F(Bowl, after_the_last_frame_further_timer_calls_change_nothing) {
    auto& b = bowl(2, 0.5f);
    b.ToggleAnimation();
    frames(60 * 5);
    // Both pictures are up after 60 of the 300 frames, and the counter must not run past the end
    // of the array.
    EXPECT_EQ(b.counterOfLimit, 2);
    EXPECT_EQ(shown(*bowl_top_), "Mix1");
    // Flag reads false after the toggle that set the timer going and true after the next one, so
    // true does not mean running.
    EXPECT_FALSE(b.Flag);
    b.ToggleAnimation();
    EXPECT_TRUE(b.Flag);
}

TEST_F(Bowl, each_frame_step_mirrors_the_picture_half_a_second_later_and_unmirrors_it_a_second_later) {
    auto& b = bowl(4, 2);
    b.StartAnimation();
    auto& r = *bowl_top_->get<tw::SpriteRenderer>();
    int mirrored_at = 0, unmirrored_at = 0;
    for (int f = 1; f <= 240; ++f) {
        frames(1);
        if (r.flip_x && !mirrored_at) mirrored_at = f;
        // The picture starts unmirrored, so a return to normal counts only once the mirroring has
        // been seen.
        if (mirrored_at && !r.flip_x && !unmirrored_at) unmirrored_at = f;
    }
    // The first step comes at 120 with a 2 s interval. The loop ends at 240, before the second
    // step's mirroring could show.
    EXPECT_EQ(mirrored_at, 120 + 30);
    EXPECT_EQ(unmirrored_at, 120 + 60);
}

TEST_F(Bowl, starting_fades_the_bowls_picture_in_over_half_a_second) {
    auto& b = bowl(3);
    bowl_top_->get<tw::SpriteRenderer>()->color.a = 0;
    b.StartAnimation();
    frames(15);
    const float mid = bowl_top_->get<tw::SpriteRenderer>()->color.a;
    EXPECT_GT(mid, 0.5f);  // ease-out: well past half-way at half time
    EXPECT_LT(mid, 1.0f);
    frames(20);
    EXPECT_FLOAT_EQ(bowl_top_->get<tw::SpriteRenderer>()->color.a, 1);
}

}  // namespace
