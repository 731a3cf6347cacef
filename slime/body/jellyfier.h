// A soft body: every vertex of its object's mesh hangs on its own damped
// spring to its rest position; presses push vertices away from the pressed
// point and along the body's local +z, and the body wobbles back.
#pragma once

#include <vector>

#include "jelly_vertex.h"
#include "platform/physics/collider3d.h"
#include "platform/scene/component.h"
#include "platform/scenefile/registry.h"

namespace tw {
class MeshFilter;
class Mesh;
}  // namespace tw

namespace slime {

/// What the soft body's values may be, from scene data or `field set`: within these every
/// spring stays stable when stepped in pieces of Jellyfier::kLongestStep, and a press stays finite.
namespace limits {
inline constexpr tw::Range kBounceSpeed{0, 5000}, kStiffness{0, 50}, kPressure{-50, 50}, kElevation{-1, 1},
    kFollow{-5, 5}, kMaxFollow{0, 1}, kAoe{0, 4}, kSum{0.001, 10};
}

class Jellyfier : public tw::Component, public tw::CollisionListener {
public:
    float bounceSpeed = 0;      ///< spring rate back to rest, per second squared (the chosen slime's)
    float stiffness = 0;        ///< damping rate of the velocities, per second (the chosen slime's)
    bool controllable = false;  ///< collisions dent it and the pointer can drag it

    /// Builds the vertex records from the mesh (once, at start).
    void GetVertices();
    /// One step of every vertex and the write-back to the mesh; a long frame is stepped in
    /// pieces of at most kLongestStep, and a body at rest is left alone.
    void UpdateVertices();
    /// Pushes every vertex's velocity from a press at a world point.
    void ApplyPressureToPoint(tw::Vec3 _point, float _pressure, float _targetElevation, float _follow,
                              float _maxFollow, float _aoe, float _sum);

    int vertex_count() const { return static_cast<int>(currentMeshVertices.size()); }
    /// The record of vertex i (a copy), for the driver and tests.
    JellyVertex vertex(int i) const;
    /// The largest distance of any vertex from its rest position, local units (NaN when a vertex is NaN).
    float largest_displacement() const;
    /// At rest: every vertex on its rest position with no velocity, so a frame would change nothing.
    bool settled() const { return settled_; }

    /// The longest piece a frame is stepped in: every type's spring stays stable and a
    /// 10 fps frame still dents the stiffest one.
    static constexpr float kLongestStep = 1.0f / 50;
    /// Below these (local units, and units per second) a vertex is taken as at rest: a tenth of a
    /// pixel from its rest position, moving under two pixels a second (a thirtieth of a pixel a
    /// frame). The last of a wobble is invisible but costs the phone seconds of full frames.
    static constexpr float kRestDistance = 5e-4f, kRestSpeed = 1e-2f;
    const std::vector<tw::Vec3>& current_positions() const { return currentMeshVertices; }
    const std::vector<tw::Vec3>& velocities() const { return velocities_; }

    void start() override { GetVertices(); }
    void update() override { UpdateVertices(); }
    bool idle() const override { return settled_; }
    void on_collision_start(const Collision& c) override;
    Jellyfier() = default;
    /// A copy (from a template) captures its own rest shape when it starts.
    Jellyfier(const Jellyfier& o)
        : Component(o), tw::CollisionListener(), bounceSpeed(o.bounceSpeed), stiffness(o.stiffness),
          controllable(o.controllable) {}
    static void describe(tw::TypeBuilder<Jellyfier>& t);

private:
    tw::MeshFilter* filter = nullptr;
    tw::Mesh* mesh = nullptr;
    // The vertex records as three flat arrays in vertex order: rest, current, velocity.
    std::vector<tw::Vec3> rest_;
    std::vector<tw::Vec3> currentMeshVertices;
    std::vector<tw::Vec3> velocities_;
    bool settled_ = true;  // a body never pressed is at rest from its first frame
    int frames_since_check_ = 0;

    void settle_when_still();
    void write_back();
};

/// One body frame's pressure pass on flat arrays (exposed for the benchmark).
void press_vertices(const tw::Vec3* current, const tw::Vec3* rest, tw::Vec3* velocity, std::size_t n, tw::Vec3 local,
                    float pressure, float targetElevation, float follow, float maxFollow, float aoe, float sum,
                    float dt);
/// The spring, damping and integration of every vertex.
void spring_vertices(tw::Vec3* current, const tw::Vec3* rest, tw::Vec3* velocity, std::size_t n, float bounceSpeed,
                     float stiffness, float dt);
/// True when every vertex is within `distance` of its rest position and slower than `speed`
/// in every axis (false when any value is NaN).
bool vertices_still(const tw::Vec3* current, const tw::Vec3* rest, const tw::Vec3* velocity, std::size_t n,
                    float distance, float speed);

}  // namespace slime
