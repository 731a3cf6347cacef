// The soft body's kernel: springs, damping, pressure and its edge cases, the
// collision response, and the flat-array frame pinned to the plain one.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fixture.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/time/clock.h"
#include "slime/body/jellyfier.h"
#include "tests/support/jelly_reference.h"

namespace {

using slime::JellyVertex;
using tw::Vec3;

constexpr float kDt = 1.0f / 60;

JellyVertex displaced(Vec3 by) { return {0, {0, 0, 0}, by, {0, 0, 0}}; }

TEST(JellyVertexDamping, stiffnessTimesFrameTimeDecidesHowAVertexSettles) {
    struct Case {
        float stiffness_dt;
        const char* what;
    };
    for (const Case c : {Case{0, "keeps oscillating"}, {0.5f, "shrinks"}, {1, "stops every frame"}, {1.5f, "flips"}}) {
        JellyVertex v = displaced({0.5f, 0, 0});
        float late = 0;
        for (int frame = 0; frame < 600; ++frame) {
            v.UpdateVelocity(100, kDt);
            const float before = v.currentVelocity.x;
            v.Settle(c.stiffness_dt / kDt, kDt);
            const float after = v.currentVelocity.x;
            if (c.stiffness_dt == 1) {
                EXPECT_EQ(after, 0) << c.what;
            }
            if (c.stiffness_dt == 1.5f && before != 0) {
                EXPECT_LT(after * before, 0) << c.what;
            }
            v.currentVertexPosition = v.currentVertexPosition + v.currentVelocity * kDt;
            if (frame >= 540) late = std::max(late, std::abs(v.GetCurrentDisplacement().x));
        }
        if (c.stiffness_dt == 0) {
            EXPECT_GT(late, 0.45f) << c.what;
        }
        if (c.stiffness_dt == 0.5f) {
            EXPECT_LT(late, 1e-3f) << c.what;
        }
    }
}

TEST(JellyVertexPressure, theFalloffExponentShapesThePushWithDistance) {
    const float pressure = 2, sum = 0.01f;
    for (float aoe : {0.0f, 1.0f, 2.0f}) {
        JellyVertex near = displaced({0.5f, 0, 0}), far = displaced({2, 0, 0});
        for (JellyVertex* v : {&near, &far}) v->ApplyPressureToLocal({0, 0, 0}, pressure, 0, 0, 0, aoe, sum, kDt);
        const float n = near.currentVelocity.x, f = far.currentVelocity.x;
        if (aoe == 0) {
            EXPECT_FLOAT_EQ(n, 0.5f * pressure / (1 + sum) * kDt);
            EXPECT_FLOAT_EQ(f, 4 * n);  // the same P, so the radial push grows with distance
        } else if (aoe == 1) {
            EXPECT_NEAR(n, pressure * 0.5f / (0.5f + sum) * kDt, 1e-6f);
            EXPECT_NEAR(f, pressure * 2 / (2 + sum) * kDt, 1e-6f);  // nearly constant beyond a small distance
        } else {
            EXPECT_GT(n, f);  // concentrated near the point
        }
    }
}

TEST(JellyVertexPressure, aVertexAtThePressedPointGetsOnlyTheFullDepthPush) {
    for (float aoe : {0.5f, 1.0f, 2.0f, 3.0f}) {
        JellyVertex v{0, {0, 0, 0}, {0.2f, 0, 0}, {0, 0, 0}};  // displaced, so a follow term would be non-zero
        v.ApplyPressureToLocal({0.2f, 0, 0}, 3, 0.1f, 5, 1e9f, aoe, 0.02f, kDt);
        EXPECT_EQ(v.currentVelocity.x, 0) << aoe;
        EXPECT_EQ(v.currentVelocity.y, 0) << aoe;
        EXPECT_FLOAT_EQ(v.currentVelocity.z, 0.1f * 3 / 0.02f) << aoe;
    }
}

TEST(JellyVertexPressure, theFollowTermAppliesOnlyStrictlyBelowItsCutOff) {
    // Displacement 0.5 along x at distance 2 from the point, follow 1: |F| is exactly 0.25.
    struct Case {
        float max_follow;
        float expected_x;
    };
    for (const Case c : {Case{0.25f, 0}, {std::nextafter(0.25f, 1.0f), 0.25f}, {0, 0}}) {
        JellyVertex v{0, {0, 0, 0}, {0.5f, 0, 0}, {0, 0, 0}};
        v.ApplyPressureToLocal({-1.5f, 0, 0}, 0, 0, 1, c.max_follow, 1, 0.01f, kDt);
        EXPECT_EQ(v.currentVelocity.x, c.expected_x) << c.max_follow;
    }
}

TEST(JellyVertexPressure, negativePressureAndElevationReverseTheirPushes) {
    JellyVertex out = displaced({1, 0, 0}), in = displaced({1, 0, 0});
    out.ApplyPressureToLocal({0, 0, 0}, 2, 0.1f, 0, 0, 1, 0.01f, kDt);
    in.ApplyPressureToLocal({0, 0, 0}, -2, 0.1f, 0, 0, 1, 0.01f, kDt);
    EXPECT_GT(out.currentVelocity.x, 0);
    EXPECT_LT(in.currentVelocity.x, 0);
    EXPECT_GT(out.currentVelocity.z, 0);
    JellyVertex down = displaced({1, 0, 0});
    down.ApplyPressureToLocal({0, 0, 0}, 2, -0.1f, 0, 0, 1, 0.01f, kDt);
    EXPECT_FLOAT_EQ(down.currentVelocity.z, -out.currentVelocity.z);
}

// The flat-array pass gives what the plain per-vertex step gives, on every fast path and the general one.
TEST(JellyKernel, thePressurePassMatchesTheVertexByVertexStepForEveryExponent) {
    std::vector<Vec3> rest, current, velocity;
    // 67 vertices: the four-at-a-time paths leave a tail of three.
    for (int i = 0; i < 67; ++i) {
        rest.push_back({std::cos(i * 0.3f), std::sin(i * 0.7f), 0.1f * i / 64});
        current.push_back(rest.back() + Vec3{0.01f * (i % 5), -0.02f * (i % 3), 0.005f * i / 64});
        velocity.push_back({0.1f, -0.1f * (i % 2), 0});
    }
    current[7] = {0.3f, 0.2f, 0.05f};  // exactly at the pressed point
    const Vec3 q{0.3f, 0.2f, 0.05f};
    for (float aoe : {0.0f, 1.0f, 2.0f, 1.5f, 3.0f}) {
        for (float max_follow : {0.0f, 0.05f}) {
            std::vector<Vec3> v = velocity;
            slime::press_vertices(current.data(), rest.data(), v.data(), v.size(), q, 2, -0.04f, 0.3f, max_follow, aoe,
                                  0.1f, kDt);
            for (std::size_t i = 0; i < v.size(); ++i) {
                JellyVertex r{static_cast<int>(i), rest[i], current[i], velocity[i]};
                r.ApplyPressureToLocal(q, 2, -0.04f, 0.3f, max_follow, aoe, 0.1f, kDt);
                EXPECT_NEAR(v[i].x, r.currentVelocity.x, 1e-5f) << aoe << " " << i;
                EXPECT_NEAR(v[i].y, r.currentVelocity.y, 1e-5f) << aoe << " " << i;
                EXPECT_NEAR(v[i].z, r.currentVelocity.z, 1e-5f) << aoe << " " << i;
            }
        }
    }
}

class SoftBody : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& r = tw::ComponentRegistry::main();
        if (!r.find("Jellyfier")) r.add<slime::Jellyfier>("Jellyfier");
        body_ = &make("Body");
        auto& filter = tw::add_component<tw::MeshFilter>(*body_);
        filter.rings = 12;
        filter.segments = 16;
        jelly_ = &tw::add_component<slime::Jellyfier>(*body_);
        jelly_->bounceSpeed = 150;
        jelly_->stiffness = 4;
        wake();
        frames(1);
    }
    tw::GameObject* body_ = nullptr;
    slime::Jellyfier* jelly_ = nullptr;
};

TEST_F(SoftBody, aBodyNeverPressedStaysExactlyAtRest) {
    frames(300);
    EXPECT_EQ(jelly_->largest_displacement(), 0);
    for (int i = 0; i < jelly_->vertex_count(); ++i) EXPECT_EQ(jelly_->vertex(i).currentVelocity, Vec3{});
}

TEST_F(SoftBody, aPressDentsTheBodyNextStepAndItSettlesBack) {
    jelly_->ApplyPressureToPoint({0, 0, 1}, 2, -0.05f, 0, 0, 2, 0.1f);
    EXPECT_EQ(jelly_->largest_displacement(), 0);  // velocities only until the next step
    frames(1);
    EXPECT_GT(jelly_->largest_displacement(), 0);
    EXPECT_LT(jelly_->vertex(0).currentVertexPosition.z, jelly_->vertex(0).initialVertexPosition.z);
    frames(600);
    EXPECT_LT(jelly_->largest_displacement(), 1e-4f);
}

TEST_F(SoftBody, aPressOnARotatedScaledBodyActsInItsOwnLocalUnits) {
    body_->set_position({1, 2, 0});
    body_->set_euler({30, 0, 90});
    body_->set_scale({2, 2, 2});
    const JellyVertex top = jelly_->vertex(0);  // the top pole, local (0, 0, 1)
    const Vec3 world = body_->to_world(top.currentVertexPosition);
    jelly_->ApplyPressureToPoint(world, 3, 0.1f, 0, 0, 1, 0.02f);
    // At the pressed point: no radial push, the full depth push along local +z, not scaled by 2.
    const Vec3 v = jelly_->vertex(0).currentVelocity;
    EXPECT_NEAR(v.x, 0, 1e-4f);
    EXPECT_NEAR(v.y, 0, 1e-4f);
    EXPECT_NEAR(v.z, 0.1f * 3 / 0.02f, 1e-2f);
    // A vertex one local unit away is pushed as if the body were neither turned nor scaled.
    JellyVertex plain{0, top.initialVertexPosition, top.currentVertexPosition, {}};
    const JellyVertex side = jelly_->vertex(jelly_->vertex_count() - 1);  // the bottom pole
    plain.currentVertexPosition = side.currentVertexPosition;
    plain.ApplyPressureToLocal(top.currentVertexPosition, 3, 0.1f, 0, 0, 1, 0.02f, kDt);
    EXPECT_NEAR(side.currentVelocity.z, plain.currentVelocity.z, 1e-3f);
}

TEST_F(SoftBody, aCollisionDentsOnlyAControllableBodyAndOnlyOncePerStart) {
    tw::add_component<tw::SphereCollider>(*body_).radius = 1;
    auto& rock = make("Rock");
    rock.set_position({5, 0, 0});
    tw::add_component<tw::SphereCollider>(rock).radius = 0.5f;
    wake();
    frames(2);
    rock.set_position({1.3f, 0, 0});
    frames(2);
    EXPECT_EQ(jelly_->largest_displacement(), 0);  // controllable is clear

    jelly_->controllable = true;
    rock.set_position({5, 0, 0});
    frames(1);
    rock.set_position({1.3f, 0, 0});
    frames(1);  // the contact step comes after the body's own step: the dent shows next frame
    auto fastest = [&] {
        float most = 0;
        for (int i = 0; i < jelly_->vertex_count(); ++i) most = std::max(most, tw::length(jelly_->vertex(i).currentVelocity));
        return most;
    };
    const float hit = fastest();
    EXPECT_GT(hit, 0.5f);
    // Pressed on against it: no second push, the body only springs back and slows down.
    rock.set_position({1.28f, 0.01f, 0});
    frames(1);
    EXPECT_GT(jelly_->largest_displacement(), 0);
    EXPECT_LT(fastest(), hit);
    frames(600);
    EXPECT_LT(jelly_->largest_displacement(), 1e-4f);
}

TEST_F(SoftBody, aBodyAtRestIsIdleAPressWakesItAtOnceAndItSettlesExactlyWithoutSubnormals) {
    EXPECT_TRUE(jelly_->idle());  // never pressed: at rest from its first frame
    for (int round = 0; round < 2; ++round) {
        jelly_->ApplyPressureToPoint({0.2f, 0, 1}, 4, -0.06f, 0, 0, 2, 0.3f);
        EXPECT_FALSE(jelly_->idle()) << round;
        frames(1);
        EXPECT_GT(jelly_->largest_displacement(), 1e-3f) << round;
        int frame = 0;
        for (; frame < 1200 && !jelly_->idle(); ++frame) {
            frames(1);
            for (const Vec3& v : jelly_->velocities())
                for (float f : {v.x, v.y, v.z}) ASSERT_NE(std::fpclassify(f), FP_SUBNORMAL) << round << " " << frame;
        }
        ASSERT_TRUE(jelly_->idle()) << "still moving after 20 s";
        EXPECT_GT(frame, 60) << "settled while it still wobbled";
        EXPECT_EQ(jelly_->largest_displacement(), 0);
        for (const Vec3& v : jelly_->velocities()) ASSERT_EQ(v, Vec3{});
    }
}

TEST_F(SoftBody, aBrokenBodyReportsItsDisplacementAsNaN) {
    jelly_->bounceSpeed = std::nanf("");
    jelly_->ApplyPressureToPoint({0, 0, 1}, 2, -0.05f, 0, 0, 2, 0.1f);
    frames(1);
    EXPECT_TRUE(std::isnan(jelly_->largest_displacement()));
    EXPECT_FALSE(jelly_->idle());
}

// Every type's spring values (and the squishies'), pressed with its own values at 10 frames a
// second: each still dents (shallower than at 60: the depth push comes once a frame), and none
// runs away. Stepped whole, a 0.1 s frame damps the stiffest type's push away before it moves.
TEST_F(SoftBody, aLongFrameDentsEveryTypeLikeShortOnesAndNoneRunsAway) {
    struct Type {
        const char* name;
        float bounce, stiffness, pressure, elevation, aoe, sum;
    };
    const Type types[] = {{"jelly", 150, 3.5f, 6, -0.0675f, 2, 0.36f},   {"glossy", 190, 4.5f, 6, -0.0528f, 2, 0.25f},
                          {"butter", 70, 8, 4, -0.0598f, 1.5f, 0.586f},  {"cloud", 45, 6, 3, -0.06f, 1, 0.8f},
                          {"clear", 220, 2.5f, 7, -0.0589f, 2, 0.25f},   {"glitter", 160, 4, 6, -0.0565f, 2, 0.3025f},
                          {"crunchy", 280, 10, 8, -0.0327f, 2, 0.16f},   {"fluffy", 80, 5, 4, -0.0664f, 1.5f, 0.524f},
                          {"metallic", 320, 6, 8, -0.0405f, 2, 0.2025f}, {"galaxy", 130, 3, 6, -0.0585f, 2, 0.36f},
                          {"squishy", 180, 5, 5, 0.05f, 1, 0.005f}};
    tw::Clock::main().set_fixed_step(false);
    for (const Type& t : types) {
        jelly_->bounceSpeed = t.bounce;
        jelly_->stiffness = t.stiffness;
        auto dent_after = [&](double frame_seconds, int count) {
            jelly_->GetVertices();  // back at rest
            float most = 0;
            for (int i = 0; i < count; ++i) {
                tw::Engine::main().frame(frame_seconds);  // sets the frame time the press reads
                jelly_->ApplyPressureToPoint({0.1f, 0, 1}, t.pressure, t.elevation, 0, 0, t.aoe, t.sum);
                most = std::max(most, jelly_->largest_displacement());
            }
            return most;
        };
        const float short_frames = dent_after(1.0 / 60, 30), long_frames = dent_after(0.1, 5);
        EXPECT_GT(long_frames, 0.1f * short_frames) << t.name;
        EXPECT_LT(long_frames, 2.0f * short_frames) << t.name;
        for (int i = 0; i < 100; ++i) tw::Engine::main().frame(0.1);
        EXPECT_LT(jelly_->largest_displacement(), 0.5f * long_frames) << t.name << " runs away or never settles";
    }
    tw::Clock::main().set_fixed_step(true);
}

// The body's frame pinned to the plain one: a scripted run of presses and releases spread over it
// (one finger kneading, a second joining, both lifting, one coming back), and after every frame
// every vertex's position and normal compared, for types on each pass of the pressure kernel.
struct PinnedType {
    const char* name;
    float bounce, stiffness, pressure, elevation, follow, max_follow, aoe, sum;
};

void PrintTo(const PinnedType& t, std::ostream* out) { *out << t.name; }

class JellyPin : public SoftBody, public ::testing::WithParamInterface<PinnedType> {};

TEST_P(JellyPin, everyFrameOfAScriptedRunMatchesThePlainFrameVertexForVertex) {
    const PinnedType t = GetParam();
    for (bool geodesic : {false, true}) {  // the squishies' grid and the slime's own geodesic body
        SCOPED_TRACE(geodesic ? "geodesic" : "grid");
        tw::BlobShape shape{"circle", 39, 64, {1.85f, 1.85f, 0.95f}, 0.25f};
        shape.geodesic = geodesic;
        body_->get<tw::MeshFilter>()->set_shape(shape);
        body_->set_euler({-38, 0, 0});
        body_->set_position({-0.45f, 1.05f, 0});
        jelly_->GetVertices();
        jelly_->bounceSpeed = t.bounce;
        jelly_->stiffness = t.stiffness;
        const tw::Mesh& mesh = body_->get<tw::MeshFilter>()->mesh();
        ASSERT_EQ(mesh.lattice() != nullptr, geodesic) << "the geodesic body's normals are summed on its lattice";
        slime::JellyReference reference(mesh);
        int frames_moving = 0;
        bool was_idle = true;
        for (int frame = 0; frame < 600; ++frame) {
            const float s = frame * kDt;
            std::vector<Vec3> fingers;
            const bool kneading = frame < 90 || (frame >= 180 && frame < 240) || (frame >= 300 && frame < 330);
            if (kneading) fingers.push_back({0.6f * std::cos(s * 3), 0.6f * std::sin(s * 3), 0.9f});
            if (frame >= 150 && frame < 240) fingers.push_back({-0.8f, 0.3f, 0.8f});
            for (const Vec3& local : fingers) {
                const Vec3 p = body_->to_world(local);
                jelly_->ApplyPressureToPoint(p, t.pressure, t.elevation, t.follow, t.max_follow, t.aoe, t.sum);
                reference.press(*body_, p, t.pressure, t.elevation, t.follow, t.max_follow, t.aoe, t.sum, kDt);
            }
            frames(1);
            reference.step(t.bounce, t.stiffness, kDt);
            frames_moving += jelly_->idle() ? 0 : 1;
            if (jelly_->idle() && !was_idle) {
                // The body snapped onto rest: only allowed once the plain frame is still to the eye, under a
                // fifth of a pixel from rest (192 px a unit) and under four pixels a second.
                ASSERT_LT(reference.farthest_from_rest(), 1e-3f) << t.name << " frame " << frame;
                ASSERT_LT(reference.fastest(), 2e-2f) << t.name << " frame " << frame;
                reference.rest();
            }
            was_idle = jelly_->idle();
            float worst_position = 0, worst_normal = 0;
            for (std::size_t i = 0; i < mesh.positions().size(); ++i) {
                worst_position = std::max(worst_position, tw::length(mesh.positions()[i] - reference.vertices()[i].currentVertexPosition));
                worst_normal = std::max(worst_normal, tw::length(mesh.normals()[i] - reference.normals()[i]));
            }
            ASSERT_LT(worst_position, 1e-4f) << t.name << " frame " << frame;
            ASSERT_LT(worst_normal, 1e-3f) << t.name << " frame " << frame;
            if (frame % 60 == 59) {
                const auto& tangents = mesh.tangents();
                for (std::size_t i = 0; i < tangents.size(); i += 97) {
                    ASSERT_NEAR(tangents[i].x, reference.tangents()[i].x, 1e-3f) << t.name << " " << i;
                    ASSERT_EQ(tangents[i].w, reference.tangents()[i].w) << t.name << " " << i;
                }
            }
        }
        EXPECT_GT(frames_moving, 330) << t.name << " rested while it was pressed";
        // Four and a half seconds after the last finger: a wobble too small to see is no reason to keep drawing.
        EXPECT_TRUE(jelly_->idle()) << t.name << " still moving at the end";
    }
}

// jelly and cloud take the four-at-a-time pass (exponents 2 and 1), "still" the exponent-0 one;
// butter (exponent 1.5) and glitter carry the follow term.
INSTANTIATE_TEST_SUITE_P(
    Types, JellyPin,
    ::testing::Values(PinnedType{"jelly", 150, 3.5f, 6, -0.0675f, 0, 0, 2, 0.36f},
                      PinnedType{"cloud", 45, 6, 3, -0.06f, 0, 0, 1, 0.8f},
                      PinnedType{"still", 150, 3.5f, 0.5f, -0.01f, 0, 0, 0, 0.36f},
                      PinnedType{"butter", 70, 8, 4, -0.0598f, 0.4f, 0.01f, 1.5f, 0.586f},
                      PinnedType{"glitter", 160, 4, 6, -0.0565f, 0.3f, 0.008f, 2, 0.3025f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JellyPin, aBlobHasSinglePolesAndAWeldedSeamSoEveryNormalPointsOutwards) {
    tw::BlobShape shape;
    shape.rings = 10;
    shape.segments = 12;
    const tw::Mesh mesh = tw::make_blob(shape);
    EXPECT_EQ(mesh.vertex_count(), 2 + 10 * 12);
    for (int i = 0; i < mesh.vertex_count(); ++i) {
        const Vec3 p = mesh.positions()[static_cast<std::size_t>(i)], n = mesh.normals()[static_cast<std::size_t>(i)];
        EXPECT_NEAR(tw::length(n), 1, 1e-5f) << i;
        EXPECT_GT(tw::dot(n, p), 0) << i;
    }
    EXPECT_NEAR(mesh.normals().front().z, 1, 1e-5f);
    EXPECT_NEAR(mesh.normals().back().z, -1, 1e-5f);
}

}  // namespace
