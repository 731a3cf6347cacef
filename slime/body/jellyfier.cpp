#include "jellyfier.h"

#include <algorithm>
#include <cmath>

#include "platform/core/float4.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/scene/object.h"
#include "platform/time/clock.h"

namespace slime {

namespace {
// A collision start dents a controllable body with these fixed values.
constexpr float kHitPressure = 5, kHitElevation = 0.05f, kHitAoe = 1, kHitSum = 0.005f;

float frame_time() { return static_cast<float>(tw::Clock::main().delta()); }

// A moving body is checked for rest every few frames: the check walks every vertex.
constexpr int kFramesBetweenRestChecks = 4;
// However long a frame was, it is stepped in at most this many pieces.
constexpr int kMostPieces = 8;

// Exponent 1.5 (butter, fluffy) has its own pass: dist x sqrt(dist) instead of the power function.
constexpr int kAoeOneAndAHalf = 3;

// The pressure of one vertex for an exponent the caller has fixed at compile time where it can.
template <int Aoe> inline float falloff(float dist, float aoe) {
    if constexpr (Aoe == 0) return 1;
    if constexpr (Aoe == 1) return dist;
    if constexpr (Aoe == 2) return dist * dist;
    if constexpr (Aoe == kAoeOneAndAHalf) return dist * std::sqrt(dist);
    return std::pow(dist, aoe);
}

template <int Aoe, bool Follow>
void press(const tw::Vec3* c, const tw::Vec3* r, tw::Vec3* v, std::size_t n, tw::Vec3 q, float pressure, float te,
           float follow, float maxFollow, float aoe, float sum, float dt) {
    for (std::size_t i = 0; i < n; ++i) {
        const float dx = c[i].x - q.x, dy = c[i].y - q.y, dz = c[i].z - q.z;
        const float d2 = dx * dx + dy * dy + dz * dz;
        // Exponents 0 and 2 need no square root unless the follow term does.
        constexpr bool kNeedsDist = Follow || (Aoe != 0 && Aoe != 2);
        const float dist = kNeedsDist ? std::sqrt(d2) : 0;
        const float P = pressure / ((Aoe == 2 ? d2 : falloff<Aoe>(dist, aoe)) + sum);
        const float k = P * dt, up = te * P;
        float vx = v[i].x + dx * k, vy = v[i].y + dy * k, vz = v[i].z + dz * k + up;
        if constexpr (Follow) {
            const float fx = (c[i].x - r[i].x) * follow / dist, fy = (c[i].y - r[i].y) * follow / dist;
            if (std::sqrt(fx * fx + fy * fy) < maxFollow) {
                vx += fx;
                vy += fy;
            }
        }
        v[i] = {vx, vy, vz};
    }
}

// Four vertices (twelve floats, three lanes of four) at a time, for the exponents the types use.
// Lanes hold x0 y0 z0 x1 | y1 z1 x2 y2 | z2 x3 y3 z3, so per-vertex sums are gathered across
// lanes, and each vertex's factor is spread back over its own three lanes.
struct Lanes {
    tw::Float4 a, b, c;
};
// The per-vertex sums of the squares of each vertex's three lanes.
inline tw::Float4 vertex_sums(const Lanes& s) {
    using tw::Float4;
    const Float4 ab_x = __builtin_shufflevector(s.a, s.b, 0, 3, 6, 1), ab_y = __builtin_shufflevector(s.a, s.b, 1, 4, 7, 2),
                 ab_z = __builtin_shufflevector(s.a, s.b, 2, 5, 0, 3);
    const Float4 xs = __builtin_shufflevector(ab_x, s.c, 0, 1, 2, 5), ys = __builtin_shufflevector(ab_y, s.c, 0, 1, 2, 6),
                 zs = __builtin_shufflevector(ab_z, s.c, 0, 1, 4, 7);
    return xs + ys + zs;
}
// One value per vertex spread over that vertex's three lanes.
template <class V> inline void spread(V k, V& k0, V& k1, V& k2) {
    k0 = __builtin_shufflevector(k, k, 0, 0, 0, 1);
    k1 = __builtin_shufflevector(k, k, 1, 1, 2, 2);
    k2 = __builtin_shufflevector(k, k, 2, 3, 3, 3);
}

template <int Aoe, bool Follow>
std::size_t press_four_at_a_time(const tw::Vec3* c, const tw::Vec3* r, tw::Vec3* v, std::size_t n, tw::Vec3 q,
                                 float pressure, float te, float follow, float maxFollow, float sum, float dt) {
    using tw::Float4;
    using Mask = int __attribute__((vector_size(16)));
    const float* cf = &c->x;
    const float* rf = &r->x;
    float* vf = &v->x;
    const Float4 q0{q.x, q.y, q.z, q.x}, q1{q.y, q.z, q.x, q.y}, q2{q.z, q.x, q.y, q.z};
    const Float4 pressure4 = tw::splat4(pressure), sum4 = tw::splat4(sum), dt4 = tw::splat4(dt),
                 te4 = tw::splat4(te), zero = tw::splat4(0), follow4 = tw::splat4(follow),
                 cut4 = tw::splat4(maxFollow);
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        const float* ci = cf + 3 * i;
        const Float4 d0 = tw::load4(ci) - q0, d1 = tw::load4(ci + 4) - q1, d2 = tw::load4(ci + 8) - q2;
        const Float4 dist2 = vertex_sums({d0 * d0, d1 * d1, d2 * d2});
        Float4 dist = zero, fall;
        if constexpr (Follow || Aoe == 1 || Aoe == kAoeOneAndAHalf) dist = tw::sqrt4(dist2);
        if constexpr (Aoe == 0) fall = tw::splat4(1);
        if constexpr (Aoe == 1) fall = dist;
        if constexpr (Aoe == 2) fall = dist2;
        if constexpr (Aoe == kAoeOneAndAHalf) fall = dist * tw::sqrt4(dist);
        const Float4 P = pressure4 / (fall + sum4);
        const Float4 up = te4 * P;
        Float4 k0, k1, k2;
        spread(P * dt4, k0, k1, k2);
        // Added in the plain frame's order, so that both round alike (the follow term's cut-off
        // is a step: a rounding apart there would grow into a visible difference).
        Float4 w0 = tw::load4(vf + 3 * i) + d0 * k0 + __builtin_shufflevector(up, zero, 4, 4, 0, 4),
               w1 = tw::load4(vf + 3 * i + 4) + d1 * k1 + __builtin_shufflevector(up, zero, 4, 1, 4, 4),
               w2 = tw::load4(vf + 3 * i + 8) + d2 * k2 + __builtin_shufflevector(up, zero, 2, 4, 4, 3);
        if constexpr (Follow) {
            // (current - rest) x follow / dist in x and y, where its length falls strictly below the
            // cut-off; at the pressed point it is not finite and the comparison drops it.
            const float* ri = rf + 3 * i;
            Float4 s0, s1, s2;
            spread(dist, s0, s1, s2);
            const Float4 xy0{1, 1, 0, 1}, xy1{1, 0, 1, 1}, xy2{0, 1, 1, 0};
            const Float4 f0 = (tw::load4(ci) - tw::load4(ri)) * follow4 / s0 * xy0,
                         f1 = (tw::load4(ci + 4) - tw::load4(ri + 4)) * follow4 / s1 * xy1,
                         f2 = (tw::load4(ci + 8) - tw::load4(ri + 8)) * follow4 / s2 * xy2;
            const Mask below = tw::sqrt4(vertex_sums({f0 * f0, f1 * f1, f2 * f2})) < cut4;
            Mask m0, m1, m2;
            spread(below, m0, m1, m2);
            w0 += m0 ? f0 : zero;
            w1 += m1 ? f1 : zero;
            w2 += m2 ? f2 : zero;
        }
        tw::store4(vf + 3 * i, w0);
        tw::store4(vf + 3 * i + 4, w1);
        tw::store4(vf + 3 * i + 8, w2);
    }
    return i;
}

template <bool Follow>
void press_with(const tw::Vec3* c, const tw::Vec3* r, tw::Vec3* v, std::size_t n, tw::Vec3 q, float pressure,
                float te, float follow, float maxFollow, float aoe, float sum, float dt) {
    if constexpr (tw::kFloat4InRegisters) {
        std::size_t done = 0;
        if (aoe == 0) done = press_four_at_a_time<0, Follow>(c, r, v, n, q, pressure, te, follow, maxFollow, sum, dt);
        if (aoe == 1) done = press_four_at_a_time<1, Follow>(c, r, v, n, q, pressure, te, follow, maxFollow, sum, dt);
        if (aoe == 2) done = press_four_at_a_time<2, Follow>(c, r, v, n, q, pressure, te, follow, maxFollow, sum, dt);
        if (aoe == 1.5f)
            done = press_four_at_a_time<kAoeOneAndAHalf, Follow>(c, r, v, n, q, pressure, te, follow, maxFollow, sum, dt);
        c += done, r += done, v += done, n -= done;
    }
    if (aoe == 0) return press<0, Follow>(c, r, v, n, q, pressure, te, follow, maxFollow, aoe, sum, dt);
    if (aoe == 1) return press<1, Follow>(c, r, v, n, q, pressure, te, follow, maxFollow, aoe, sum, dt);
    if (aoe == 2) return press<2, Follow>(c, r, v, n, q, pressure, te, follow, maxFollow, aoe, sum, dt);
    if (aoe == 1.5f) return press<kAoeOneAndAHalf, Follow>(c, r, v, n, q, pressure, te, follow, maxFollow, aoe, sum, dt);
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
    // x, y and z follow the same rule, so the arrays are walked as plain floats, four at a time.
    float* c = &current->x;
    float* v = &velocity->x;
    const float* r = &rest->x;
    const float pull = bounceSpeed * dt, keep = 1 - dt * stiffness;
    const tw::Float4 pull4 = tw::splat4(pull), keep4 = tw::splat4(keep), dt4 = tw::splat4(dt);
    const std::size_t floats = 3 * n;
    std::size_t i = 0;
    for (; i + 4 <= floats; i += 4) {
        const tw::Float4 ci = tw::load4(c + i);
        const tw::Float4 vi = (tw::load4(v + i) - (ci - tw::load4(r + i)) * pull4) * keep4;
        tw::store4(v + i, vi);
        tw::store4(c + i, ci + vi * dt4);
    }
    for (; i < floats; ++i) {
        const float vi = (v[i] - (c[i] - r[i]) * pull) * keep;
        v[i] = vi;
        c[i] += vi * dt;
    }
}

bool vertices_still(const tw::Vec3* current, const tw::Vec3* rest, const tw::Vec3* velocity, std::size_t n,
                    float distance, float speed) {
    const float* c = &current->x;
    const float* r = &rest->x;
    const float* v = &velocity->x;
    // Written as "not below" so that a NaN counts as moving.
    for (std::size_t i = 0; i < 3 * n; ++i)
        if (!(std::abs(c[i] - r[i]) < distance) || !(std::abs(v[i]) < speed)) return false;
    return true;
}

void Jellyfier::GetVertices() {
    filter = object().get<tw::MeshFilter>();
    mesh = filter ? &filter->mesh() : nullptr;
    if (!mesh) return;
    mesh->copy_positions(rest_);
    currentMeshVertices = rest_;
    velocities_.assign(rest_.size(), tw::Vec3{});
    settled_ = true;
}

void Jellyfier::UpdateVertices() {
    if (!mesh || currentMeshVertices.empty() || settled_) return;
    const float dt = frame_time();
    // A little slack, so that a frame of exactly n pieces is not cut into n + 1.
    const int pieces = std::clamp(static_cast<int>(std::ceil(dt / kLongestStep - 1e-3f)), 1, kMostPieces);
    for (int k = 0; k < pieces; ++k)
        spring_vertices(currentMeshVertices.data(), rest_.data(), velocities_.data(), currentMeshVertices.size(),
                        bounceSpeed, stiffness, dt / static_cast<float>(pieces));
    settle_when_still();
    write_back();
}

void Jellyfier::settle_when_still() {
    if (++frames_since_check_ < kFramesBetweenRestChecks) return;
    frames_since_check_ = 0;
    if (!vertices_still(currentMeshVertices.data(), rest_.data(), velocities_.data(), rest_.size(), kRestDistance,
                        kRestSpeed))
        return;
    // Snapped exactly onto rest: the tail of the motion would otherwise run on subnormal floats for good.
    std::copy(rest_.begin(), rest_.end(), currentMeshVertices.begin());
    std::fill(velocities_.begin(), velocities_.end(), tw::Vec3{});
    settled_ = true;
}

void Jellyfier::write_back() {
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
    settled_ = false;
    frames_since_check_ = 0;
}

void Jellyfier::on_collision_start(const Collision& c) {
    if (!controllable) return;
    ApplyPressureToPoint(c.point, kHitPressure, kHitElevation, 0, 0, kHitAoe, kHitSum);
}

JellyVertex Jellyfier::vertex(int i) const {
    const auto k = static_cast<std::size_t>(i);
    return {i, rest_[k], currentMeshVertices[k], velocities_[k]};
}

float Jellyfier::largest_displacement() const {
    float most = 0;
    for (std::size_t i = 0; i < rest_.size(); ++i) {
        const float d = tw::length(currentMeshVertices[i] - rest_[i]);
        if (std::isnan(d)) return d;  // a broken body must not read as one at rest
        most = std::max(most, d);
    }
    return most;
}

void Jellyfier::describe(tw::TypeBuilder<Jellyfier>& t) {
    t.field("bounceSpeed", &Jellyfier::bounceSpeed, "spring rate back to rest, per second squared", limits::kBounceSpeed)
        .field("stiffness", &Jellyfier::stiffness, "damping rate of the velocities, per second", limits::kStiffness)
        .field("controllable", &Jellyfier::controllable, "collisions dent it and the pointer can drag it");
}

}  // namespace slime
