// Where a ray meets a mesh, in the mesh's own space: for a press that lands on
// the body's surface rather than on the rough box that catches the finger.
#pragma once

#include <optional>

#include "mesh.h"

namespace tw {

/// The distance along `direction` (any length; the result is in its units) to the nearest
/// triangle of `mesh` the ray crosses in front of `origin`, from either side; none when it misses.
/// Only the triangles of the groups (Mesh::ray_groups) whose sphere the ray passes through are tested.
std::optional<float> ray_hit(const Mesh& mesh, Vec3 origin, Vec3 direction);
/// The same answer from every triangle in turn (what the grouped test is checked against).
std::optional<float> ray_hit_each_triangle(const Mesh& mesh, Vec3 origin, Vec3 direction);

/// The vertex of `mesh` nearest to the ray's line (for a ray that grazes past the outline).
Vec3 nearest_vertex_to_ray(const Mesh& mesh, Vec3 origin, Vec3 direction);

}  // namespace tw
