// Object transforms: position, rotation (quaternion with Euler accessors) and
// scale, with a cached world matrix and its inverse.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "fixture.h"

namespace {

// Compares each component on its own with an absolute tolerance of 1e-4, so a failure names the
// axis that is off. The text in what tells apart the several calls a test makes.
void expect_near(tw::Vec3 got, tw::Vec3 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

class TransformTest : public test::EngineTest {};

TEST_F(TransformTest, a_world_point_taken_into_a_turned_scaled_body_comes_back_unchanged) {
    auto& root = make("Stage");
    root.set_position({1, -2, 0.5f});
    root.set_euler({0, 0, 30});
    root.set_scale({2, 2, 2});
    auto& body = root.add_child("Body");
    body.set_position({0.5f, 1, -1});
    body.set_euler({20, 40, -70});
    body.set_scale({1.5f, 0.5f, 3});
    // The origin shows errors in the moves alone, the three unit points show errors on single
    // axes, and the last point mixes all of them.
    const tw::Vec3 points[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-3, 2.5f, 7}};
    for (tw::Vec3 p : points) {
        expect_near(body.to_world(body.to_local(p)), p, "world -> local -> world");
        expect_near(body.to_local(body.to_world(p)), p, "local -> world -> local");
    }
    // The matrix and its inverse multiply to the identity.
    const tw::Mat4 product = body.local_to_world() * body.world_to_local();
    // The first index is the column and the second the row. A tighter tolerance than for the
    // points is enough here because the entries are only 0 and 1.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(product[c][r], c == r ? 1.0f : 0.0f, 1e-5f);
}

TEST_F(TransformTest, euler_angles_turn_about_z_then_x_then_y) {
    struct Case {
        tw::Vec3 euler, local, world;
        const char* what;
    };
    // The two-angle cases fix the order. For {90, 0, 90}, z takes (1, 0, 0) to (0, 1, 0) and x
    // takes that to (0, 0, 1); with x first the point would end at (0, 1, 0).
    const Case cases[] = {
        {{90, 0, 0}, {0, 1, 0}, {0, 0, 1}, "x turns y towards z"},
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}, "y turns z towards x"},
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}, "z turns x towards y"},
        {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}, "z first (x to y), then x (y to z)"},
        {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}, "z first (x to y), then y leaves y alone"},
    };
    for (const Case& c : cases) {
        auto& o = make("Turned");
        o.set_euler(c.euler);
        expect_near(o.to_world(c.local), c.world, c.what);
        // At x = 90 the y and z turns act about the same line, so many triples describe one
        // rotation. The conversion has to pick the one with y = 0 to give these angles back.
        expect_near(tw::euler_from_quat(tw::quat_from_euler(c.euler)), c.euler, c.what);
        expect_near(o.euler(), c.euler, c.what);
    }
}

TEST_F(TransformTest, a_rotation_set_as_a_quaternion_reads_back_as_its_euler_angles) {
    auto& o = make("Turned");
    // Angles are expected back with their sign, so y reads -35 and not 325.
    o.set_rotation(tw::quat_from_euler({10, -35, 120}));
    expect_near(o.euler(), {10, -35, 120}, "euler of a quaternion");
}

TEST_F(TransformTest, a_child_follows_when_its_parent_or_grandparent_moves_after_a_read) {
    auto& top = make("Top");
    auto& mid = top.add_child("Mid");
    auto& leaf = mid.add_child("Leaf");
    leaf.set_position({1, 0, 0});
    // This read matters: it gives the world matrix a chance to be cached, so the later checks fail
    // if a change higher up does not make the leaf's matrix stale.
    expect_near(leaf.world_position(), {1, 0, 0}, "first read");
    top.set_position({0, 5, 0});
    expect_near(leaf.world_position(), {1, 5, 0}, "grandparent moved");
    mid.set_euler({0, 0, 90});
    // The leaf's local (1, 0, 0) turns to (0, 1, 0), and the grandparent's move adds (0, 5, 0).
    expect_near(leaf.world_position(), {0, 6, 0}, "parent turned");
    top.set_scale({2, 2, 2});
    // Scaling the top doubles the leaf's offset from it but not the top's own position: 5 + 2 * 1
    // = 7.
    expect_near(leaf.world_position(), {0, 7, 0}, "grandparent scaled");
    expect_near(leaf.world_scale(), {2, 2, 2}, "world scale");
    auto& other = make("Other");
    other.set_position({-10, 0, 0});
    // Reparenting keeps the local position (1, 0, 0), so the world position changes to -10 + 1 =
    // -9 on x.
    leaf.set_parent(&other);
    expect_near(leaf.world_position(), {-9, 0, 0}, "moved under another parent, local values kept");
}

TEST_F(TransformTest, setting_a_world_position_under_a_turned_scaled_parent_lands_on_that_point) {
    auto& parent = make("Parent");
    parent.set_position({3, 1, 0});
    parent.set_euler({0, 0, 45});
    parent.set_scale({0.5f, 2, 1});
    auto& child = parent.add_child("Child");
    // The setter has to undo the parent's move, turn and scale in that order. Here the offset (-4,
    // 3, 2) turns back to about (-0.707, 4.95, 2), and dividing by the scale gives a local
    // position near (-1.414, 2.475, 2).
    child.set_world_position({-1, 4, 2});
    expect_near(child.world_position(), {-1, 4, 2}, "world position");
}

TEST_F(TransformTest, a_turn_about_z_places_points_as_the_flat_screens_always_did) {
    auto& parent = make("Parent");
    parent.set_position({2, 1, 0});
    parent.set_euler({0, 0, 30});
    parent.set_scale({2, 3, 1});
    auto& child = parent.add_child("Child");
    child.set_position({1, 1, 0});
    child.set_euler({0, 0, -75});
    child.set_scale({0.5f, 2, 1});
    auto rotate_z = [](tw::Vec3 v, float degrees) {
        const float r = degrees * std::numbers::pi_v<float> / 180;
        return tw::Vec3{v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r), v.z};
    };
    // Scale, turn, move, from the child up to the root.
    tw::Vec3 p{0.3f, -0.8f, 0};
    // The child's scale turns p into (0.15, -1.6) before its turn and move apply. The parent then
    // treats the result as one of its own local points.
    tw::Vec3 want = rotate_z({p.x * 0.5f, p.y * 2, 0}, -75) + tw::Vec3{1, 1, 0};
    want = rotate_z({want.x * 2, want.y * 3, 0}, 30) + tw::Vec3{2, 1, 0};
    expect_near(child.to_world(p), want, "two levels of flat transforms");
    // The turns add up, 30 - 75 = -45, and the uneven scales must not bend the angle.
    EXPECT_NEAR(tw::turn_about_z(child.world_rotation()), -45, 1e-4f);
}

TEST_F(TransformTest, a_point_on_an_axis_scaled_to_nothing_maps_back_to_zero_on_that_axis) {
    auto& star = make("Star");
    star.set_position({1, 1, 0});
    star.set_scale({0, 1, 1});
    // A scale of 0 has no inverse, so x must come back as exactly 0 instead of infinity or NaN.
    // The y axis still inverts normally: (3 - 1) / 1 = 2.
    const tw::Vec3 local = star.to_local({5, 3, 0});
    EXPECT_EQ(local.x, 0);
    EXPECT_NEAR(local.y, 2, 1e-5f);
}

TEST_F(TransformTest, a_copy_takes_the_original_rotation_exactly) {
    auto& original = make("Original");
    original.set_rotation(tw::quat_from_euler({12, 34, 56}));
    original.set_scale({2, 3, 4});
    auto& copy = tw::SceneManager::main().instantiate(original, nullptr);
    // Exact equality is meant: a copy that rebuilt its quaternion from Euler angles could differ
    // in the last bits.
    EXPECT_EQ(copy.rotation(), original.rotation());
    EXPECT_EQ(copy.euler(), original.euler());
    EXPECT_EQ(copy.scale(), original.scale());
}

}  // namespace
