// The soft body's frame as the slime toy runs it, and the same frame written
// the plain way, on one of the toy's bodies: shared by the benchmark and by
// the instruction counter (which also runs on the armhf build).
#pragma once

#include <cmath>
#include <string>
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

/// The bodies measured: the slime as the toy shows it (data/scenes/slime.json: a geodesic body of
/// detail 4, 2,562 vertices), the same body one detail finer (10,242), and a squishy's
/// latitude-longitude grid (16 rings of 32, 514 vertices), which keeps the grid's own normals.
enum class Shape { Slime, SlimeFiner, Squishy };

/// "slime", "finer" or "squishy"; false for any other name.
inline bool shape_named(const std::string& name, Shape& out) {
    if (name == "slime") return out = Shape::Slime, true;
    if (name == "finer") return out = Shape::SlimeFiner, true;
    if (name == "squishy") return out = Shape::Squishy, true;
    return false;
}

inline tw::BlobShape blob_shape(Shape s) {
    tw::BlobShape shape;
    if (s == Shape::Squishy) {
        shape.rings = 16;
        shape.segments = 32;
        shape.size = {0.52f, 0.52f, 0.42f};
        shape.underside = 0.45f;
        return shape;
    }
    shape.geodesic = true;
    shape.detail = s == Shape::Slime ? 4 : 5;
    shape.size = {1.85f, 1.85f, 0.95f};
    shape.underside = 0.25f;
    shape.puff = 0.6f;
    return shape;
}

struct Body {
    explicit Body(Shape s)
        : shape(blob_shape(s)), mesh(tw::make_blob(shape)), reference(mesh), rest(mesh.positions()), current(rest),
          velocity(rest.size()) {
        object.set_euler({-38, 0, 0});
        object.set_position({-0.45f, 1.05f, 0});
    }
    std::size_t vertices() const { return rest.size(); }

    /// A finger kneading in a circle over the top of the dome, frame after frame.
    tw::Vec3 finger(int frame) const {
        const float t = static_cast<float>(frame) * kDt * 3;
        const float across = 0.6f / 1.85f * shape.size.x, up = 0.9f / 0.95f * shape.size.z;
        return object.to_world({across * std::cos(t), across * std::sin(t), up});
    }

    tw::BlobShape shape;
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
