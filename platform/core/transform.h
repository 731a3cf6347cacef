// Rotations and affine matrices for object transforms (glm underneath).
// Euler angles are degrees, applied about z first, then x, then y.
#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/mat4x4.hpp>

#include "math.h"

namespace tw {

using Quat = glm::quat;
using Mat4 = glm::mat4;

/// The rotation of Euler angles in degrees (z, then x, then y).
Quat quat_from_euler(Vec3 degrees);
/// Euler angles in degrees of a rotation, in the same order as quat_from_euler; each in (-180, 180].
Vec3 euler_from_quat(const Quat& q);
/// The angle in degrees a rotation turns a vector of the xy plane by, seen from the front (+z towards the viewer).
float turn_about_z(const Quat& q);

/// Translate * rotate * scale.
Mat4 trs(Vec3 position, const Quat& rotation, Vec3 scale);
/// The inverse of trs(); an axis scaled to 0 maps back to 0 on that axis instead of to infinity.
Mat4 inverse_trs(Vec3 position, const Quat& rotation, Vec3 scale);

Vec3 transform_point(const Mat4& m, Vec3 p);
Vec3 transform_direction(const Mat4& m, Vec3 v);
/// The translation column.
Vec3 translation_of(const Mat4& m);

}  // namespace tw
