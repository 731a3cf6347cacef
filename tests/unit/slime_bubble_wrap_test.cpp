// The bubble-wrap sheet: a finger pops what it touches or slides onto, pops
// are counted in "count", and the 66th counted pop makes the sheet intact.
#include <gtest/gtest.h>

#include "slime/plays/bubble_wrap.h"
#include "slime/plays/bubble_wrap_parent.h"
#include "slime_plays_fixture.h"

namespace {

class BubbleWrapSheet : public test::PlaysTest {
protected:
    static constexpr int kColumns = 5, kRows = 4;
    static constexpr float kPitch = 0.8f;
    /// A sheet of kColumns x kRows bubbles, left to right then top to bottom, with a backing collider.
    slime::BubbleWrapParent& sheet() {
        auto& root = make("Bubble_Wrap");
        sheet_ = &root;
        auto& backing = tw::add_component<tw::BoxCollider2D>(root);
        backing.size = {kColumns * kPitch, kRows * kPitch};
        auto& s = tw::add_component<slime::BubbleWrapParent>(root);
        for (int i = 0; i < 3; ++i) s.popSounds.push_back(&sound("Wrap_Pop" + std::to_string(i)));
        const tw::Sprite& intact = sprite("Wrap_Intact");
        const tw::Sprite& burst = sprite("Wrap_Burst");
        for (int i = 0; i < kColumns * kRows; ++i) {
            auto& b = root.add_child("Bubble" + std::to_string(i));
            b.set_position(at(i));
            tw::add_component<tw::SpriteRenderer>(b).sprite = &intact;
            tw::add_component<tw::CircleCollider2D>(b).radius = 0.35f;
            tw::add_component<slime::BubbleWrap>(b).explodedBubble = &burst;
        }
        wake();
        frames(1);
        return s;
    }
    static tw::Vec3 at(int i) {
        return {(i % kColumns - (kColumns - 1) / 2.0f) * kPitch, ((kRows - 1) / 2.0f - i / kColumns) * kPitch, 0};
    }
    bool popped(int i) { return sheet_->child(i)->get<tw::SpriteRenderer>()->sprite->name == "Wrap_Burst"; }
    int popped_count() {
        int n = 0;
        for (int i = 0; i < kColumns * kRows; ++i) n += popped(i);
        return n;
    }
    int count() { return tw::prefs().get("count"); }
    /// A finger that goes down on bubble `from` and slides to bubble `to` along the row, a frame per step.
    void slide(int from, int to) {
        const int step = to >= from ? 1 : -1;
        for (int i = from;; i += step) {
            finger_at(at(i).xy());
            frames(1);
            // Half-way to the next bubble: over the gap, on the backing.
            if (i == to) break;
            finger_at(((at(i) + at(i + step)) * 0.5f).xy());
            frames(1);
        }
        finger_up();
        frames(1);
    }
    tw::GameObject* sheet_ = nullptr;
};

TEST_F(BubbleWrapSheet, a_touch_pops_one_bubble_and_a_slide_pops_each_bubble_it_reaches_once) {
    sheet();
    tap(at(7).xy());
    EXPECT_TRUE(popped(7));
    EXPECT_EQ(count(), 1);
    slide(0, 4);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(popped(i)) << i;
    EXPECT_EQ(count(), 6);
    EXPECT_EQ(popped_count(), 6);
}

TEST_F(BubbleWrapSheet, sliding_over_popped_bubbles_plays_nothing_and_counts_nothing) {
    sheet();
    slide(0, 4);
    for (int i = 0; i < 3; ++i) tw::find("Wrap_Pop" + std::to_string(i))->get<tw::AudioSource>()->stop();
    slide(4, 0);
    EXPECT_EQ(count(), 5);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(tw::find("Wrap_Pop" + std::to_string(i))->get<tw::AudioSource>()->is_playing());
}

TEST_F(BubbleWrapSheet, a_pop_plays_one_of_the_sheets_pop_sounds) {
    sheet();
    tap(at(3).xy());
    int playing = 0;
    for (int i = 0; i < 3; ++i) playing += tw::find("Wrap_Pop" + std::to_string(i))->get<tw::AudioSource>()->is_playing();
    EXPECT_EQ(playing, 1);
}

TEST_F(BubbleWrapSheet, the_66th_counted_pop_makes_the_whole_sheet_intact_the_bubble_just_popped_included) {
    sheet();
    tw::prefs().set("count", 64);
    tap(at(0).xy());
    EXPECT_EQ(count(), 65);
    EXPECT_EQ(popped_count(), 1);
    // The pop comes in the frame's input step; the bubbles' frame step after it resets the sheet.
    finger_at(at(1).xy());
    frames(1);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(popped_count(), 0);
    finger_up();
    frames(1);
    tap(at(1).xy());
    EXPECT_TRUE(popped(1));
    EXPECT_EQ(count(), 1);
}

TEST_F(BubbleWrapSheet, a_count_of_60_left_by_an_earlier_run_resets_the_sheet_after_six_pops) {
    tw::prefs().set("count", 60);
    sheet();
    for (int i = 0; i < 5; ++i) tap(at(i).xy());
    EXPECT_EQ(popped_count(), 5);
    EXPECT_EQ(count(), 65);
    tap(at(10).xy());
    EXPECT_EQ(popped_count(), 0);
    EXPECT_EQ(count(), 0);
}

TEST_F(BubbleWrapSheet, the_sheets_reset_makes_every_bubble_intact_and_leaves_count_alone) {
    auto& s = sheet();
    slide(5, 9);
    ASSERT_EQ(count(), 5);
    s.Reset();
    EXPECT_EQ(popped_count(), 0);
    EXPECT_EQ(count(), 5);
    tap(at(6).xy());
    EXPECT_TRUE(popped(6));
    EXPECT_EQ(count(), 6);
}

}  // namespace
