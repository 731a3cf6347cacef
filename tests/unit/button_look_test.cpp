// The pressed look of a button follows the finger frame by frame, and a press
// that comes back while the look is still springing back carries on from there.
#include <gtest/gtest.h>

#include "platform/time/clock.h"
#include "platform/ui/button.h"

namespace {

class ButtonLook : public ::testing::Test {
protected:
    void SetUp() override { tw::Clock::main() = tw::Clock{}; }
    void TearDown() override { tw::Clock::main() = tw::Clock{}; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) tw::Clock::main().advance(1.0 / 60);
    }
    tw::Button button;
};

TEST_F(ButtonLook, shows_in_the_frame_of_the_press_goes_fully_in_and_springs_back_without_jumps) {
    frames(3);
    EXPECT_EQ(button.press_look(), 0);
    button.set_held(true);
    const float first = button.press_look();
    EXPECT_GT(first, 0) << "the press shows only a frame late";
    EXPECT_LT(first, 1);
    frames(4);
    EXPECT_EQ(button.press_look(), 1);
    frames(60);
    EXPECT_EQ(button.press_look(), 1) << "a long hold lets go of the look";
    button.set_held(false);
    float last = button.press_look();
    EXPECT_LE(last, 1);
    for (int i = 0; i < 10; ++i) {
        frames(1);
        EXPECT_LE(button.press_look(), last);
        last = button.press_look();
    }
    EXPECT_EQ(last, 0);
}

TEST_F(ButtonLook, a_press_again_while_springing_back_starts_from_the_look_it_had) {
    frames(1);
    button.set_held(true);
    frames(4);
    button.set_held(false);
    frames(3);  // half-way back
    const float half = button.press_look();
    ASSERT_GT(half, 0);
    ASSERT_LT(half, 1);
    button.set_held(true);
    EXPECT_GE(button.press_look(), half) << "the look fell back to rest on a new press";
    button.set_held(true);  // held again without a release changes nothing
    EXPECT_GE(button.press_look(), half);
    frames(4);
    EXPECT_EQ(button.press_look(), 1);
}

TEST_F(ButtonLook, a_button_switched_off_while_held_comes_back_at_rest) {
    frames(1);
    button.set_held(true);
    frames(4);
    button.on_disable();
    EXPECT_FALSE(button.held());
    EXPECT_EQ(button.press_look(), 0);
}

}  // namespace
