// The 3D colliders: ray hits and contacts for every pair of shapes, and the
// contact step's once-per-start notifications.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fixture.h"
#include "platform/physics/physics.h"
#include "platform/scenefile/loader.h"
#include "platform/render/projection.h"
#include "platform/render/camera.h"

namespace {

using tw::Ray;
using tw::Solid;
using tw::Vec3;

// Solid::box takes its axes as unit vectors and its size as half extents along them, so these axes
// with kUnitHalves give a cube of side 1 aligned to the world, reaching from -0.5 to 0.5 about its
// centre.
const Vec3 kAxes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
const float kUnitHalves[3] = {0.5f, 0.5f, 0.5f};

Solid unit_box(Vec3 c) { return Solid::box(c, kAxes, kUnitHalves); }

struct RayCase {
    const char* what;
    Solid solid;
    Ray ray;
    // Distance from the ray's origin to the surface. The directions in the table have length 1, so
    // it can be read straight off the coordinates. An empty value means the ray must miss.
    std::optional<float> distance;
};

// A solid behind the origin counts as a miss, and so does a sphere the ray starts inside: from z
// 0.5 within the radius 1 sphere, the far wall is not reported. The capsule's length is its
// segment plus a radius at each end, so the cap over y 1 peaks at 1.5 and a ray from y 5 travels
// 3.5.
TEST(RayCasts, aRayFindsTheNearestSurfaceOfEachShapeAndMissesBesideIt) {
    const Vec3 down{0, 0, -1};
    const float h = std::sqrt(0.5f);
    // The x and y axes turned 45 degrees about z; h is the square root of 0.5, so h*h + h*h = 1
    // and they stay unit length. The ray along the long axis starts at (3h, 3h), 3 from the
    // centre, and meets the end of the half length 1 after 2.
    const Vec3 turned[3] = {{h, h, 0}, {-h, h, 0}, {0, 0, 1}};
    const float halves[3] = {1, 0.25f, 0.5f};
    const std::vector<RayCase> cases{
        {"sphere, straight on", Solid::sphere({0, 0, 0}, 1), {{0, 0, 5}, down}, 4.0f},
        {"sphere, grazing past", Solid::sphere({0, 0, 0}, 1), {{1.01f, 0, 5}, down}, std::nullopt},
        {"sphere, behind the ray", Solid::sphere({0, 0, 0}, 1), {{0, 0, 5}, {0, 0, 1}}, std::nullopt},
        {"sphere, from inside", Solid::sphere({0, 0, 0}, 1), {{0, 0, 0.5f}, down}, std::nullopt},
        {"box, onto its top", unit_box({0, 0, 0}), {{0.2f, -0.3f, 3}, down}, 2.5f},
        {"box, beside it", unit_box({0, 0, 0}), {{0.6f, 0, 3}, down}, std::nullopt},
        {"turned box, along its long axis", Solid::box({0, 0, 0}, turned, halves), {{3 * h, 3 * h, 0}, {-h, -h, 0}}, 2.0f},
        {"turned box, where an unturned one would be", Solid::box({0, 0, 0}, turned, halves),
         {{0.9f, -0.9f, 3}, down}, std::nullopt},
        {"capsule, onto its side", Solid::capsule({0, -1, 0}, {0, 1, 0}, 0.5f), {{0, 0.3f, 4}, down}, 3.5f},
        {"capsule, onto a cap", Solid::capsule({0, -1, 0}, {0, 1, 0}, 0.5f), {{0, 5, 0}, {0, -1, 0}}, 3.5f},
        {"capsule, past its end", Solid::capsule({0, -1, 0}, {0, 1, 0}, 0.5f), {{0, 1.6f, 4}, down}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = tw::ray_hit(c.ray, c.solid);
        // Presence is compared first, and a mismatch ends the test, so the expected distance can
        // be dereferenced below whenever the ray hit.
        ASSERT_EQ(got.has_value(), c.distance.has_value()) << c.what;
        if (got) {
            EXPECT_NEAR(*got, *c.distance, 1e-4f) << c.what;
        }
    }
}

struct ContactCase {
    const char* what;
    Solid a, b;
    // The one point that stands for the whole overlap, or empty when the two must not touch.
    std::optional<Vec3> point;
};

TEST(Contacts, everyPairOfShapesTouchesWhereTheyMeetAndNotWhenApart) {
    const std::vector<ContactCase> cases{
        {"spheres overlapping", Solid::sphere({0, 0, 0}, 1), Solid::sphere({1.5f, 0, 0}, 1), Vec3{0.75f, 0, 0}},
        {"spheres apart", Solid::sphere({0, 0, 0}, 1), Solid::sphere({2.1f, 0, 0}, 1), std::nullopt},
        {"sphere on a box face", Solid::sphere({0, 0.9f, 0}, 0.5f), unit_box({0, 0, 0}), Vec3{0, 0.5f, 0}},
        {"sphere off a box corner", Solid::sphere({0.9f, 0.9f, 0}, 0.5f), unit_box({0, 0, 0}), std::nullopt},
        {"sphere on a capsule's side", Solid::sphere({0.9f, 0.5f, 0}, 0.5f),
         Solid::capsule({0, -1, 0}, {0, 1, 0}, 0.5f), Vec3{0.45f, 0.5f, 0}},
        {"sphere past a capsule's end", Solid::sphere({0, 2.1f, 0}, 0.5f),
         Solid::capsule({0, -1, 0}, {0, 1, 0}, 0.5f), std::nullopt},
        {"crossed capsules", Solid::capsule({-1, 0, 0}, {1, 0, 0}, 0.3f), Solid::capsule({0, -1, 0.5f}, {0, 1, 0.5f}, 0.3f),
         Vec3{0, 0, 0.25f}},
        {"parallel capsules apart", Solid::capsule({-1, 0, 0}, {1, 0, 0}, 0.3f),
         Solid::capsule({-1, 0.7f, 0}, {1, 0.7f, 0}, 0.3f), std::nullopt},
        {"capsule lying on a box", Solid::capsule({-2, 0.8f, 0}, {2, 0.8f, 0}, 0.35f), unit_box({0, 0, 0}),
         Vec3{0, 0.5f, 0}},
        {"capsule end into a box", Solid::capsule({0, 3, 0}, {0, 0.7f, 0}, 0.25f), unit_box({0, 0, 0}), Vec3{0, 0.5f, 0}},
        {"capsule beside a box", Solid::capsule({0.8f, -2, 0}, {0.8f, 2, 0}, 0.25f), unit_box({0, 0, 0}), std::nullopt},
        {"boxes overlapping", unit_box({0, 0, 0}), unit_box({0.8f, 0, 0}), Vec3{0.4f, 0, 0}},
        {"boxes apart", unit_box({0, 0, 0}), unit_box({1.1f, 0, 0}), std::nullopt},
    };
    for (const auto& c : cases) {
        // The point must not depend on which solid comes first, so both orders are held to the
        // same expected values.
        for (bool swapped : {false, true}) {
            const auto got = swapped ? tw::contact(c.b, c.a) : tw::contact(c.a, c.b);
            ASSERT_EQ(got.has_value(), c.point.has_value()) << c.what << (swapped ? " (swapped)" : "");
            // The assertion above has shown that a contact was not expected either, so there is no
            // point to compare.
            if (!got) continue;
            EXPECT_NEAR(got->x, c.point->x, 1e-3f) << c.what;
            EXPECT_NEAR(got->y, c.point->y, 1e-3f) << c.what;
            EXPECT_NEAR(got->z, c.point->z, 1e-3f) << c.what;
        }
    }
}

TEST(Contacts, turnedBoxesAreSeparatedByAnEdgeAxisWhenOnlyThatAxisSeparatesThem) {
    const float h = std::sqrt(0.5f);
    // Turned 45 degrees about z, a box with halves of 0.5 points a corner along x, and that corner
    // reaches 0.5h + 0.5h = 0.707 from the centre.
    const Vec3 diamond[3] = {{h, h, 0}, {-h, h, 0}, {0, 0, 1}};
    // A diamond's point reaches 0.707 from its centre along x: at 1.15 it misses the unit box, at 1.1 it touches.
    EXPECT_FALSE(tw::contact(unit_box({0, 0, 0}), Solid::box({1.25f, 0, 0}, diamond, kUnitHalves)));
    // The unit box reaches 0.5 and the diamond 0.707, so they part once their centres are more
    // than 1.207 apart along x. 1.25 leaves a gap of 0.043, while 1.15 overlaps by 0.057.
    EXPECT_TRUE(tw::contact(unit_box({0, 0, 0}), Solid::box({1.15f, 0, 0}, diamond, kUnitHalves)));
}

// Being a component lets it sit on the same object as a collider; being a CollisionListener gives
// it the start calls, which it records for the tests to read afterwards.
struct Listener : tw::Component, tw::CollisionListener {
    std::vector<Vec3> starts;
    // Filled in step with starts, one name for each call. The name is copied as a string, so it
    // can still be read after the other object is gone. A test that clears starts alone breaks the
    // pairing.
    std::vector<std::string> others;
    void on_collision_start(const Collision& c) override {
        starts.push_back(c.point);
        others.push_back(c.other->object().name());
    }
    // Empty because the listener has no fields or handlers for a scene file to name.
    static void describe(tw::TypeBuilder<Listener>&) {}
};

// Puts a wall at x 2 with a full width of 1, so its near face is at x 1.5, and a ball of radius
// 0.5 that touches it once its centre passes x 1.0. The wall runs from y -5 to 5, which lets a ray
// at y 3 hit it while passing over a ball at the origin.
class ContactStep : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        tw::ComponentRegistry::main().add<Listener>("PhysicsTestListener");
        wall_ = &make("Wall");
        wall_->set_position({2, 0, 0});
        tw::add_component<tw::BoxCollider>(*wall_).size = {1, 10, 1};
        ball_ = &make("Ball");
        tw::add_component<tw::SphereCollider>(*ball_).radius = 0.5f;
        heard_ = &tw::add_component<Listener>(*ball_);
        wake();
    }
    // Plain pointers to objects made for this test, which the fixture does not own. After a test
    // destroys the wall and runs a frame, wall_ must not be followed.
    tw::GameObject *wall_ = nullptr, *ball_ = nullptr;
    Listener* heard_ = nullptr;
};

TEST_F(ContactStep, aColliderDraggedIntoAWallHearsOnceWithThePointAndAgainOnlyAfterParting) {
    frames(1);
    EXPECT_TRUE(heard_->starts.empty());
    // The ball now reaches x 1.7, past the face at 1.5. The point expected is the wall's nearest
    // to the ball's centre, (1.5, 0.5), so y follows the ball and not the wall's middle.
    ball_->set_position({1.2f, 0.5f, 0});
    frames(1);
    ASSERT_EQ(heard_->starts.size(), 1u);
    EXPECT_NEAR(heard_->starts[0].x, 1.5f, 1e-4f);
    EXPECT_NEAR(heard_->starts[0].y, 0.5f, 1e-4f);
    EXPECT_EQ(heard_->others[0], "Wall");
    ball_->set_position({1.3f, 0.2f, 0});  // still pressed against it
    // Contacts are worked out as frames run. The pair was already touching in the frame before, so
    // moving about while pressed in must add no start over these three frames.
    frames(3);
    EXPECT_EQ(heard_->starts.size(), 1u);
    ball_->set_position({0, 0, 0});
    // This frame has to run while the ball is away. Without it the step would find the pair
    // touching in two successive frames and announce nothing new.
    frames(1);
    ball_->set_position({1.2f, 0, 0});
    frames(1);
    EXPECT_EQ(heard_->starts.size(), 2u);
}

// A squishy left pressed into a wall while its play is away: back on, it hears the wall at once, and once.
TEST_F(ContactStep, aPairStillTouchingWhenAColliderIsSwitchedBackOnStartsTheirContactThenAndOnce) {
    struct Case {
        const char* name;
        // Switches one thing off or on. It looks the collider up when called, so the three ways of
        // leaving the contact step run through the same checks.
        std::function<void(bool)> turn;
    };
    const Case cases[] = {
        {"the ball's collider", [this](bool on) { ball_->get<tw::SphereCollider>()->enabled = on; }},
        {"the wall's collider", [this](bool on) { wall_->get<tw::BoxCollider>()->enabled = on; }},
        {"the ball's object", [this](bool on) { ball_->set_active(on); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes each case count from zero. It relies on the end of the previous round having left
        // the ball away from the wall for a frame, so that moving it in below is a fresh start.
        heard_->starts.clear();
        ball_->set_position({1.2f, 0, 0});
        frames(1);
        ASSERT_EQ(heard_->starts.size(), 1u);
        c.turn(false);
        // Frames run while the thing is off, so the pair counts as parted; switching it back on
        // then brings the second start, though nothing has moved.
        frames(2);
        c.turn(true);
        frames(1);
        EXPECT_EQ(heard_->starts.size(), 2u);
        frames(2);
        // Moving the ball makes its contact be looked at anew, and the count must stay at 2 since
        // 1.21 is still past 1.0.
        ball_->set_position({1.21f, 0, 0});  // a tiny nudge, still touching
        frames(1);
        EXPECT_EQ(heard_->starts.size(), 2u);
        // Switched off and on within one frame, the two never parted.
        c.turn(false);
        c.turn(true);
        frames(1);
        EXPECT_EQ(heard_->starts.size(), 2u);
        // Parts the two again, ready for the next case.
        ball_->set_position({0, 0, 0});
        frames(1);
    }
}

// The ray cast right after a frame that removed a collider, before anything else asked for the lists.
TEST_F(ContactStep, aColliderRemovedAtTheEndOfAFrameIsNotHitByTheNextRayCast) {
    frames(1);
    tw::RaycastHit hit;
    // At y 3 the ray clears the ball, so this hit can only be the wall. It shows that the later
    // miss comes from the removal and not from a badly aimed ray.
    ASSERT_TRUE(tw::Physics::main().raycast({{0, 3, 0}, {1, 0, 0}}, hit));
    tw::SceneManager::main().destroy(*wall_);
    // Destroying only marks the wall; it goes as this frame ends, and the cast that follows must
    // already know.
    frames(1);
    EXPECT_FALSE(tw::Physics::main().raycast({{0, 3, 0}, {1, 0, 0}}, hit));
}

TEST_F(ContactStep, aRayCastReportsTheNearestColliderItsObjectTagAndPoint) {
    wall_->get<tw::BoxCollider>()->tag = "Wall";
    ball_->set_position({0, 0, 0});
    tw::RaycastHit hit;
    // Ball and wall both lie on this line, with near surfaces at x -0.5 and 1.5, so the ball has
    // to win by distance.
    ASSERT_TRUE(tw::Physics::main().raycast({{-5, 0, 0}, {1, 0, 0}}, hit));
    EXPECT_EQ(hit.object, ball_);
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-5f);
    ASSERT_TRUE(tw::Physics::main().raycast({{0, 3, 0}, {1, 0, 0}}, hit));
    EXPECT_EQ(hit.object, wall_);
    EXPECT_EQ(hit.tag, "Wall");
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-5f);
    // No frame runs between this and the next cast, so an inactive object must drop out of ray
    // casts at once, letting the same ray through to the wall.
    ball_->set_active(false);
    ASSERT_TRUE(tw::Physics::main().raycast({{-5, 0, 0}, {1, 0, 0}}, hit));
    EXPECT_EQ(hit.object, wall_);
    // Both solids lie behind the origin when the ray points the other way.
    EXPECT_FALSE(tw::Physics::main().raycast({{-5, 0, 0}, {-1, 0, 0}}, hit));
}

TEST_F(ContactStep, theCamerasScreenRayAndDepthRoundTripInBothProjections) {
    auto& cam_object = make("Camera");
    auto& cam = tw::add_component<tw::Camera>(cam_object);
    // A field of view of 0 gives the flat projection and 40 the perspective one.
    for (float fov : {0.0f, 40.0f}) {
        cam.fov = fov;
        // Fetched inside the loop, after fov is set, so that it reflects this round's camera.
        const tw::Projection p = tw::Projection::main();
        const Vec3 world{1.2f, -0.7f, 0.4f};
        const Vec3 screen = p.world_to_screen(world);
        // The screen point keeps its depth in z; x and y alone would fix only a ray and could not
        // be turned back into one world point.
        const Vec3 back = p.screen_to_world(screen);
        EXPECT_NEAR(back.x, world.x, 1e-3f) << fov;
        EXPECT_NEAR(back.y, world.y, 1e-3f) << fov;
        EXPECT_NEAR(back.z, world.z, 1e-3f) << fov;
        // The ray through the point's screen position passes through the point.
        const Ray ray = p.screen_ray({screen.x, screen.y});
        const Vec3 rel = world - ray.origin;
        // Takes away the part of rel that runs along the ray, leaving the offset at right angles
        // to it, whose length is the point's distance from the ray. This holds only for a
        // direction of length 1.
        const Vec3 off = rel - ray.direction * tw::dot(rel, ray.direction);
        EXPECT_LT(tw::length(off), 1e-3f) << fov;
        // A point on the camera's plane is where the flat view puts it.
        const Vec3 flat = p.world_to_screen({1, 1, 0});
        // One world unit at z 0 covers 192 pixels from the centre (540, 960) in both projections.
        // Screen y grows downwards, so a point one unit up lands at 960 - 192.
        EXPECT_NEAR(flat.x, 540 + 192, 1e-2f) << fov;
        EXPECT_NEAR(flat.y, 960 - 192, 1e-2f) << fov;
    }
}

}  // namespace

namespace {

// A box collider's solid has square corners; placed where its object's axes are not square to each
// other, its rays and contacts would answer for another shape, so the scene is refused at load.
TEST(BoxPlacement, aBoxTurnedInsideAnUnevenlyScaledParentIsRefusedAtLoadNamingTheTurnedObject) {
    struct Case {
        const char* name;
        const char* scene;
        const char* refusal;  // empty: it loads
    };
    // Builds a chain Prop, Arm, Lid with the box collider on the innermost. The arguments are
    // pasted in as raw JSON members, so each must be one or more complete key and value pairs.
    const auto prop = [](const std::string& parent, const std::string& middle, const std::string& lid) {
        return R"({"objects": [{"name": "Prop", )" + parent + R"(, "children": [{"name": "Arm", )" + middle +
               R"(, "children": [{"name": "Lid", )" + lid + R"(, "components": [{"type": "BoxCollider"}]}]}]}]})";
    };
    // In the first scene the box's sides point along (0.866, 0.5) and (-0.5, 0.866); stretching x
    // by 2 gives (1.732, 0.5) and (-1, 0.866), whose dot product is -1.3, so they are no longer
    // square. After a quarter turn each side lies along a stretched axis and the dot product stays
    // 0. A two-number scale leaves z at 1, so [2, 2] allows a turn about z but not about x. An
    // object's own scale applies before its turn and only lengthens its sides.
    const std::string scenes[] = {
        prop(R"("scale": [2, 1])", R"("pos": [0, 0])", R"("rot": 30)"),
        prop(R"("scale": [2, 1])", R"("rot": 30)", R"("pos": [0, 1])"),
        prop(R"("scale": [2, 2])", R"("pos": [0, 0])", R"("rot": [30, 0, 0])"),
        prop(R"("scale": [2, 1])", R"("pos": [0, 0])", R"("rot": 90)"),
        prop(R"("scale": 2)", R"("rot": 30)", R"("rot": [10, 20, 30])"),
        prop(R"("rot": 30)", R"("pos": [0, 0])", R"("scale": [2, 1], "rot": 45)"),
        prop(R"("scale": [2, 2])", R"("pos": [0, 0])", R"("rot": 30)"),
    };
    // The texts point into scenes, which must therefore outlive this table and stay unchanged. In
    // the second case the message names Arm, the object that is turned, and not Lid, which only
    // carries the collider.
    const Case cases[] = {
        {"turned in an unevenly scaled parent", scenes[0].c_str(),
         "scenes/props.json: object 'Prop/Arm/Lid': field 'rot': turned inside the unevenly scaled 'Prop/Arm'"},
        {"under a turned parent of an unevenly scaled one", scenes[1].c_str(),
         "object 'Prop/Arm': field 'rot': turned inside the unevenly scaled 'Prop', it skews the BoxCollider on 'Prop/Arm/Lid'"},
        {"tipped about x where y and z differ", scenes[2].c_str(), "object 'Prop/Arm/Lid': field 'rot'"},
        {"a quarter turn", scenes[3].c_str(), ""},
        {"evenly scaled", scenes[4].c_str(), ""},
        {"scaled unevenly itself", scenes[5].c_str(), ""},
        {"turned about z where x and y match", scenes[6].c_str(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string message;
        try {
            tw::SceneLoader::main().build_json(nlohmann::json::parse(c.scene), "scenes/props.json", 9);
        } catch (const tw::SceneError& e) {
            message = e.what();
        }
        // An empty refusal means the scene must load, so the message has to be empty too; a plain
        // search for an empty string would succeed on any message.
        if (*c.refusal == 0)
            EXPECT_EQ(message, "");
        else
            EXPECT_NE(message.find(c.refusal), std::string::npos) << "got: " << message;
    }
}

}  // namespace
