// What a component keeps beyond one call reads null once its object is gone,
// or is found again: the object last pressed, the flip-book playing while its
// states are replaced (a copied soap bar's grooves: slime_soap_test).
#include <gtest/gtest.h>

#include "platform/driver/field_query.h"
#include "platform/fx/animator.h"
#include "platform/physics/collider3d.h"
#include "slime/body/raycaster.h"
#include "slime_plays_fixture.h"

namespace {

class KeptReferences : public test::PlaysTest {};

TEST_F(KeptReferences, the_object_under_the_last_press_reads_null_once_it_is_removed) {
    auto& prop = make("Prop");
    tw::add_component<tw::SphereCollider>(prop).radius = 0.5f;
    auto& touch = make("Raycaster");
    tw::add_component<slime::Raycaster>(touch);
    wake();
    frames(1);
    finger_at({0.1f, 0});
    frames(1);
    EXPECT_EQ(tw::read_field(touch, "Raycaster.target"), "@Prop");
    tw::destroy(prop);
    frames(2);
    // Something new in the freed place is not the object pressed either.
    make("Newcomer");
    EXPECT_EQ(tw::read_field(touch, "Raycaster.target"), "null");
}

// The driver's `field set … Animator.states` assigns the list as this test does.
TEST_F(KeptReferences, a_flip_book_whose_states_are_replaced_while_one_plays_goes_on_with_the_new_ones) {
    auto& flipper = make("Flipper");
    tw::add_component<tw::SpriteRenderer>(flipper);
    auto& animator = tw::add_component<tw::Animator>(flipper);
    auto flip_book = [&](const std::string& name, const std::string& stem, int n) {
        tw::Animator::State s;
        s.name = name;
        s.fps = 6;
        for (int i = 0; i < n; ++i) s.frames.push_back(&sprite(stem + std::to_string(i)));
        return s;
    };
    animator.states = {flip_book("Blink", "A", 3)};
    animator.default_state = "Blink";
    wake();
    frames(12);
    auto shown = [&] { return flipper.get<tw::SpriteRenderer>()->sprite->name; };
    EXPECT_EQ(shown().substr(0, 1), "A");
    // A longer list, so that it cannot take the old one's place in memory.
    animator.states = {flip_book("Wave", "W", 1), flip_book("Blink", "B", 2), flip_book("Hop", "H", 2)};
    for (int i = 0; i < 6; ++i) {
        frames(10);
        EXPECT_EQ(shown().substr(0, 1), "B") << i;
    }
    EXPECT_EQ(animator.current_state(), "Blink");
    // A list without the playing state: nothing plays on, the last picture stays.
    animator.states = {flip_book("Wave", "W", 2)};
    const std::string last = shown();
    frames(30);
    EXPECT_EQ(shown(), last);
    EXPECT_TRUE(animator.idle());
}

}  // namespace
