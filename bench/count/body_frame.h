// The soft body's frame as the slime toy runs it, and the same frame written
// the plain way, on one blob of a chosen size: shared by the benchmark and by
// the instruction counter (which also runs on the armhf build).
#pragma once

#include <cmath>
#include <vector>

#include "platform/mesh/mesh.h"
#include "platform/mesh/shapes.h"
#include "platform/scene/object.h"
#include "tests/support/jelly_reference.h"
#include "slime/body/jellyfier.h"

namespace slime_bench {

/// The jelly type's values: the one the toy opens with.
struct Press {
    float pressure = 6, elevation = -0.0675f, follow = 0, max_follow = 0, aoe = 2, sum = 0.36f;
};
constexpr float kBounceSpeed = 150, kStiffness = 3.5f, kDt = 1.0f / 60;

/// The slime's blob: 2 + rings x segments vertices (39 x 64 gives 2,498; 78 x 128 gives 9,986).
inline tw::Mesh make_body(int rings) {
    tw::BlobShape shape;
    shape.rings = rings;
    shape.segments = rings * 64 / 39;
    shape.size = {1.85f, 1.85f, 0.95f};
    shape.underside = 0.25f;
    return tw::make_blob(shape);
}

struct Body {
    explicit Body(int rings)
        : mesh(make_body(rings)), reference(mesh), rest(mesh.positions()), current(rest), velocity(rest.size()) {
        object.set_euler({-38, 0, 0});
        object.set_position({-0.45f, 1.05f, 0});
    }
    std::size_t vertices() const { return rest.size(); }

    /// A finger kneading in a circle over the top of the dome, frame after frame.
    tw::Vec3 finger(int frame) const {
        const float t = static_cast<float>(frame) * kDt * 3;
        return object.to_world({0.6f * std::cos(t), 0.6f * std::sin(t), 0.9f});
    }

    tw::Mesh mesh;
    slime::JellyReference reference;
    tw::GameObject object{"Body"};
    std::vector<tw::Vec3> rest, current, velocity;
};

/// One finger's press, spring, integration, write-back, bounds and normals (tangents wait until read).
inline void our_frame(Body& b, tw::Vec3 point, const Press& p = {}) {
    slime::press_vertices(b.current.data(), b.rest.data(), b.velocity.data(), b.vertices(), b.object.to_local(point),
                          p.pressure, p.elevation, p.follow, p.max_follow, p.aoe, p.sum, kDt);
    slime::spring_vertices(b.current.data(), b.rest.data(), b.velocity.data(), b.vertices(), kBounceSpeed, kStiffness,
                           kDt);
    b.mesh.set_positions(b.current);
    b.mesh.recalculate_bounds();
    b.mesh.recalculate_normals();
    b.mesh.recalculate_tangents();
}

/// The same frame one JellyVertex at a time, with bounds, scattered normals and per-triangle tangents.
inline void reference_frame(Body& b, tw::Vec3 point, const Press& p = {}) {
    b.reference.press(b.object, point, p.pressure, p.elevation, p.follow, p.max_follow, p.aoe, p.sum, kDt);
    b.reference.step(kBounceSpeed, kStiffness, kDt);
}

/// The pressure pass alone.
inline void press_only(Body& b, tw::Vec3 point, const Press& p) {
    slime::press_vertices(b.current.data(), b.rest.data(), b.velocity.data(), b.vertices(), b.object.to_local(point),
                          p.pressure, p.elevation, p.follow, p.max_follow, p.aoe, p.sum, kDt);
}

}  // namespace slime_bench
