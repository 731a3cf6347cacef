/*
 * Makes a mesh wobble like jelly. GetVertices() copies the mesh's points as the rest shape and
 * sets the velocities to zero. ApplyPressureToPoint() then changes velocities alone, and
 * UpdateVertices() springs the points back towards rest and writes them into the mesh, so a press
 * shows after the next UpdateVertices(). Neither does anything until GetVertices() has found a
 * mesh with points. The loops stand outside the class and work on plain arrays of equal length.
 */
#include "jellyfier.h"

#include <algorithm>
#include <cmath>

#include "platform/mesh/mesh_filter.h"
#include "platform/scene/object.h"
#include "platform/time/clock.h"

namespace slime {

namespace {
// A collision start dents a controllable body with these fixed values.
constexpr float kHitPressure = 5, kHitElevation = 0.05f, kHitAoe = 1, kHitSum = 0.005f;

float frame_time() { return static_cast<float>(tw::Clock::main().delta()); }

// The pressure of one vertex for an exponent the caller has fixed at compile time where it can.
template <int Aoe> inline float falloff(float dist, float aoe) {
    // Aoe is the exponent 0, 1 or 2; any other value, here -1, falls through to pow with the
    // run-time aoe.
    if constexpr (Aoe == 0) return 1;
    if constexpr (Aoe == 1) return dist;
    if constexpr (Aoe == 2) return dist * dist;
    return std::pow(dist, aoe);
}

template <int Aoe, bool Follow>
void press(const tw::Vec3* c, const tw::Vec3* r, tw::Vec3* v, std::size_t n, tw::Vec3 q, float pressure, float te,
           float follow, float maxFollow, float aoe, float sum, float dt) {
    for (std::size_t i = 0; i < n; ++i) {
        const float dx = c[i].x - q.x, dy = c[i].y - q.y, dz = c[i].z - q.z;
        const float dist = std::sqrt(dx * dx + dy * dy + dz * dz);
        // A positive sum keeps the divisor above zero at the pressed point. With the collision
        // values (pressure 5, aoe 1, sum 0.005) P is 5 / 0.005 = 1000 at distance 0 and 5 / 1.005,
        // about 4.98, at distance 1.
        const float P = pressure / (falloff<Aoe>(dist, aoe) + sum);
        const float k = P * dt, up = te * P;
        float vx = v[i].x + dx * k, vy = v[i].y + dy * k, vz = v[i].z + dz * k + up;
        if constexpr (Follow) {
            const float fx = (c[i].x - r[i].x) * follow / dist, fy = (c[i].y - r[i].y) * follow / dist;
            // A vertex exactly at q has dist 0, which makes fx and fy infinite or not a number;
            // the comparison is then false and the vertex gets no follow.
            if (std::sqrt(fx * fx + fy * fy) < maxFollow) {
                vx += fx;
                vy += fy;
            }
        }
        v[i] = {vx, vy, vz};
    }
}

template <bool Follow>
void press_with(const tw::Vec3* c, const tw::Vec3* r, tw::Vec3* v, std::size_t n, tw::Vec3 q, float pressure,
                float te, float follow, float maxFollow, float aoe, float sum, float dt) {
    // aoe is matched exactly, so 1.5 takes the pow path. Choosing once here keeps the test out of
    // the vertex loop.
    if (aoe == 0) return press<0, Follow>(c, r, v, n, q, pressure, te, follow, maxFollow, aoe, sum, dt);
    if (aoe == 1) return press<1, Follow>(c, r, v, n, q, pressure, te, follow, maxFollow, aoe, sum, dt);
    if (aoe == 2) return press<2, Follow>(c, r, v, n, q, pressure, te, follow, maxFollow, aoe, sum, dt);
    press<-1, Follow>(c, r, v, n, q, pressure, te, follow, maxFollow, aoe, sum, dt);
}
}  // namespace

void press_vertices(const tw::Vec3* c, const tw::Vec3* r, tw::Vec3* v, std::size_t n, tw::Vec3 q, float pressure,
                    float te, float follow, float maxFollow, float aoe, float sum, float dt) {
    // The follow term can only add something when it can fall strictly below a positive cut-off.
    if (maxFollow > 0 && follow != 0)
        press_with<true>(c, r, v, n, q, pressure, te, follow, maxFollow, aoe, sum, dt);
    else
        press_with<false>(c, r, v, n, q, pressure, te, follow, maxFollow, aoe, sum, dt);
}

void spring_vertices(tw::Vec3* current, const tw::Vec3* rest, tw::Vec3* velocity, std::size_t n, float bounceSpeed,
                     float stiffness, float dt) {
    // x, y and z follow the same rule, so the arrays are walked as plain floats.
    float* c = &current->x;
    float* v = &velocity->x;
    const float* r = &rest->x;
    const float pull = bounceSpeed * dt, keep = 1 - dt * stiffness;
    for (std::size_t i = 0; i < 3 * n; ++i) {
        // Example: a point 1 from rest with velocity 0, bounceSpeed 10, stiffness 2 and dt 0.1 has
        // pull 1 and keep 0.8, so vi is (0 - 1) * 0.8 = -0.8. The new velocity moves the point in
        // the same step, to 0.92.
        const float vi = (v[i] - (c[i] - r[i]) * pull) * keep;
        v[i] = vi;
        c[i] += vi * dt;
    }
}

void Jellyfier::GetVertices() {
    filter = object().get<tw::MeshFilter>();
    mesh = filter ? &filter->mesh() : nullptr;
    if (!mesh) return;
    // A later call takes the mesh's positions of that moment as rest, dents included.
    mesh->copy_positions(rest_);
    currentMeshVertices = rest_;
    velocities_.assign(rest_.size(), tw::Vec3{});
}

void Jellyfier::UpdateVertices() {
    if (!mesh || currentMeshVertices.empty()) return;
    spring_vertices(currentMeshVertices.data(), rest_.data(), velocities_.data(), currentMeshVertices.size(),
                    bounceSpeed, stiffness, frame_time());
    mesh->set_positions(currentMeshVertices);
    mesh->recalculate_bounds();
    mesh->recalculate_normals();
    mesh->recalculate_tangents();
}

void Jellyfier::ApplyPressureToPoint(tw::Vec3 _point, float _pressure, float _targetElevation, float _follow,
                                     float _maxFollow, float _aoe, float _sum) {
    if (currentMeshVertices.empty()) return;
    press_vertices(currentMeshVertices.data(), rest_.data(), velocities_.data(), currentMeshVertices.size(),
                   object().to_local(_point), _pressure, _targetElevation, _follow, _maxFollow, _aoe, _sum,
                   frame_time());
}

void Jellyfier::on_collision_start(const Collision& c) {
    if (!controllable) return;
    // Follow and its cut-off are 0, so press_vertices() takes the path without the follow term.
    ApplyPressureToPoint(c.point, kHitPressure, kHitElevation, 0, 0, kHitAoe, kHitSum);
}

JellyVertex Jellyfier::vertex(int i) const {
    // i must be at least 0 and below the vertex count.
    const auto k = static_cast<std::size_t>(i);
    return {i, rest_[k], currentMeshVertices[k], velocities_[k]};
}

float Jellyfier::largest_displacement() const {
    float most = 0;
    for (std::size_t i = 0; i < rest_.size(); ++i) most = std::max(most, tw::length(currentMeshVertices[i] - rest_[i]));
    return most;
}

void Jellyfier::describe(tw::TypeBuilder<Jellyfier>& t) {
    t.field("bounceSpeed", &Jellyfier::bounceSpeed, "spring rate back to rest, per second squared")
        .field("stiffness", &Jellyfier::stiffness, "damping rate of the velocities, per second")
        .field("controllable", &Jellyfier::controllable, "collisions dent it and the pointer can drag it");
}

}  // namespace slime
