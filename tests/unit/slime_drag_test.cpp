// Drag and return, drag and leave, and the background's rail.
#include <gtest/gtest.h>

#include "slime/plays/drag.h"
#include "slime/plays/drag_selection.h"
#include "slime_plays_fixture.h"

namespace {

// Drives draggable objects with a simulated finger and checks where they end up, both held and
// released. draggable() makes an object with a collider and the drag component under test, and
// drag() moves the finger one point per frame so that each point is handled on its own. Every test
// wakes the scene and runs a frame before touching anything. The cases cover return on release,
// free dropping, a background held to a rail, and a sticker that changes parent.
class Dragging : public test::PlaysTest {
protected:
    template <class T> tw::GameObject& draggable(const std::string& name, tw::Vec3 at, tw::GameObject* parent = nullptr) {
        auto& o = parent ? parent->add_child(name) : make(name);
        // The position is local, so under a parent it is moved and scaled with it.
        o.set_position(at);
        tw::add_component<tw::BoxCollider2D>(o).size = {1, 1};
        tw::add_component<T>(o);
        return o;
    }
    /// Grabs at `from`, slides through `path` a frame per point, optionally lifts.
    void drag(tw::Vec2 from, std::initializer_list<tw::Vec2> path, bool lift = true) {
        finger_at(from);
        frames(1);
        for (tw::Vec2 p : path) {
            finger_at(p);
            frames(1);
        }
        // Leaving the finger down lets a test look at the object while it is still held.
        if (!lift) return;
        finger_up();
        frames(1);
    }
};

TEST_F(Dragging, a_drag_object_follows_the_finger_keeping_the_grab_point_and_returns_exactly_on_release) {
    auto& star = draggable<slime::Drag>("Star", {1.3f, -0.7f, 0});
    wake();
    frames(1);
    drag({1.5f, -0.5f}, {{0, 2}, {-2, 3}}, false);
    // The grab is 0.2 right of and above the centre, so with the finger at (-2, 3) the star is at
    // (-2.2, 2.8).
    EXPECT_NEAR(star.position().x, -2.2f, 1e-4);
    EXPECT_NEAR(star.position().y, 2.8f, 1e-4);
    finger_up();
    frames(1);
    EXPECT_EQ(star.position(), (tw::Vec3{1.3f, -0.7f, 0}));
}

TEST_F(Dragging, a_drag_object_inside_a_moved_parent_returns_to_its_own_pick_up_point) {
    auto& board = make("Board");
    board.set_position({0.5f, 1, 0});
    board.set_scale({2, 2, 1});
    auto& toy = draggable<slime::Drag>("Toy", {0.25f, 0.25f, 0}, &board);
    wake();
    frames(1);
    // With the board at (0.5, 1) and scale 2, the local (0.25, 0.25) is (1, 1.5) in the world.
    // Mixing up the two spaces on return would miss this point.
    const tw::Vec3 world = toy.world_position();
    drag(world.xy(), {{-1, -3}, {2, 2}});
    EXPECT_NEAR(toy.world_position().x, world.x, 1e-5);
    EXPECT_NEAR(toy.world_position().y, world.y, 1e-5);
}

TEST_F(Dragging, a_drag_selection_object_stays_where_it_is_dropped) {
    auto& heart = draggable<slime::DragSelection>("Heart", {0, 0, 0});
    wake();
    frames(1);
    drag({0.2f, 0.1f}, {{1, 1}, {2, -1}});
    // The offset from the grab is kept at the drop: (2, -1) less (0.2, 0.1).
    EXPECT_NEAR(heart.position().x, 1.8f, 1e-4);
    EXPECT_NEAR(heart.position().y, -1.1f, 1e-4);
}

TEST_F(Dragging, the_background_named_bg_slides_only_along_its_rail_and_stops_at_its_ends) {
    auto& holder = make("Shapes_Play");
    auto& bg = draggable<slime::DragSelection>("bg", {0, 1.06f, 0}, &holder);
    bg.get<tw::BoxCollider2D>()->size = {10, 3};
    wake();
    frames(1);
    drag({0, 1}, {{0.5f, 3}}, false);
    EXPECT_NEAR(bg.position().x, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(bg.position().y, 1.06f);
    // The finger was not lifted after the last drag, so this continues the same hold. A pull to 9
    // ends at the rail's limit of 2.49.
    drag({0, 0}, {{9, -2}});
    EXPECT_EQ(bg.position(), (tw::Vec3{2.49f, 1.06f, 0}));
    // The 10-unit collider still covers x 0 with the background at its right end, so this new grab
    // takes hold.
    drag({0, 1}, {{-9, 4}});
    EXPECT_EQ(bg.position(), (tw::Vec3{-2.49f, 1.06f, 0}));
}

TEST_F(Dragging, a_name_that_differs_from_bg_in_letter_case_is_not_on_the_rail) {
    auto& big = draggable<slime::DragSelection>("BG", {0, 1.06f, 0});
    wake();
    frames(1);
    drag({0, 1.06f}, {{4, -3}});
    // A drop at x 4 and y -3 lies past the rail's end and off its height, so neither limit was
    // applied.
    EXPECT_NEAR(big.position().x, 4, 1e-4);
    EXPECT_NEAR(big.position().y, -3, 1e-4);
}

TEST_F(Dragging, a_drag_object_turns_multi_touch_off_when_it_starts) {
    // Checked beforehand, since the test would prove nothing if multi-touch were already off.
    ASSERT_TRUE(tw::input().multi_touch());
    draggable<slime::Drag>("Star", {0, 0, 0});
    wake();
    frames(1);
    EXPECT_FALSE(tw::input().multi_touch());
}

// A sticker dropped on the landscape slides along with it; picked up again and dropped in
// the tray, it stays put when the landscape slides on.
TEST_F(Dragging, a_sticker_dropped_on_the_landscape_rides_with_it_until_it_is_dropped_elsewhere) {
    auto& holder = make("Shapes_Play");
    auto& bg = draggable<slime::DragSelection>("bg", {0, 1.06f, 0}, &holder);
    bg.get<tw::BoxCollider2D>()->size = {10, 3};
    tw::add_component<tw::SpriteRenderer>(bg).sorting_order = 20;
    auto& sticker = draggable<slime::DragSelection>("Sticker", {1, -2.5f, 0}, &holder);
    sticker.get<tw::BoxCollider2D>()->size = {0.6f, 0.6f};
    // The sticker is sorted above the landscape's 20, so it should take the touch where the two
    // overlap.
    tw::add_component<tw::SpriteRenderer>(sticker).sorting_order = 32;
    sticker.get<slime::DragSelection>()->rideOn = &bg;
    wake();
    frames(1);
    drag({1, -2.5f}, {{0.5f, 0}, {0.6f, 0.5f}});
    // The drop makes the landscape its parent, yet the world position must stay where the finger
    // left it.
    EXPECT_EQ(sticker.parent(), &bg);
    EXPECT_NEAR(sticker.world_position().x, 0.6f, 1e-4);
    EXPECT_NEAR(sticker.world_position().y, 0.5f, 1e-4);
    drag({-2, 2}, {{-1, 2}, {-0.5f, 2}});  // the landscape slides 1.5 to the right
    EXPECT_NEAR(bg.position().x, 1.5f, 1e-4);
    // The sticker moves by the landscape's 1.5: 0.6 + 1.5 = 2.1.
    EXPECT_NEAR(sticker.world_position().x, 2.1f, 1e-4);
    EXPECT_NEAR(sticker.world_position().y, 0.5f, 1e-4);
    drag({2.1f, 0.5f}, {{1, -1.5f}, {-1, -2.5f}});  // picked off it, into the tray
    // The landscape's collider ends at y 1.06 - 1.5 = -0.44, so a drop at -2.5 is off it and the
    // sticker returns to its former parent.
    EXPECT_EQ(sticker.parent(), &holder);
    EXPECT_NEAR(sticker.world_position().x, -1, 1e-4);
    drag({0, 2}, {{-1, 2}});
    EXPECT_NEAR(sticker.world_position().x, -1, 1e-4);
    EXPECT_NEAR(sticker.world_position().y, -2.5f, 1e-4);
}

}  // namespace
