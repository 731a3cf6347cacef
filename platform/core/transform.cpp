#include "transform.h"

#include <cmath>

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tw {

namespace {
glm::vec3 g(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 t(glm::vec3 v) { return {v.x, v.y, v.z}; }
float wrap_degrees(float d) {
    d = std::remainder(d, 360.0f);
    return d <= -180.0f ? d + 360.0f : d;
}
float reciprocal_or_zero(float v) { return v == 0 ? 0.0f : 1.0f / v; }
}  // namespace

Quat quat_from_euler(Vec3 d) {
    const Quat qx = glm::angleAxis(glm::radians(d.x), glm::vec3{1, 0, 0});
    const Quat qy = glm::angleAxis(glm::radians(d.y), glm::vec3{0, 1, 0});
    const Quat qz = glm::angleAxis(glm::radians(d.z), glm::vec3{0, 0, 1});
    return qy * qx * qz;
}

Vec3 euler_from_quat(const Quat& q) {
    // The matrix is Ry * Rx * Rz; its third row gives x, the rest follow.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);  // m[column][row]
    const float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {  // looking straight up or down: y and z turn about one axis, so z takes it all
        y = 0;
        z = std::atan2(-m[1][0], m[0][0]);
    }
    return {wrap_degrees(glm::degrees(x)), wrap_degrees(glm::degrees(y)), wrap_degrees(glm::degrees(z))};
}

float turn_about_z(const Quat& q) {
    const glm::vec3 x = q * glm::vec3{1, 0, 0};
    return glm::degrees(std::atan2(x.y, x.x));
}

Mat4 trs(Vec3 position, const Quat& rotation, Vec3 scale) {
    Mat4 m = glm::mat4_cast(rotation);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = glm::vec4(g(position), 1);
    return m;
}

Mat4 inverse_trs(Vec3 position, const Quat& rotation, Vec3 scale) {
    // (T R S)^-1 = S^-1 R^T T^-1; a rotation's inverse is its transpose.
    const glm::mat3 rt = glm::transpose(glm::mat3_cast(rotation));
    const glm::vec3 inv_s{reciprocal_or_zero(scale.x), reciprocal_or_zero(scale.y), reciprocal_or_zero(scale.z)};
    glm::mat3 m;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) m[col][row] = rt[col][row] * inv_s[row];
    Mat4 out(m);
    out[3] = glm::vec4(-(m * g(position)), 1);
    return out;
}

Vec3 transform_point(const Mat4& m, Vec3 p) { return t(glm::vec3(m * glm::vec4(g(p), 1))); }
Vec3 transform_direction(const Mat4& m, Vec3 v) { return t(glm::vec3(m * glm::vec4(g(v), 0))); }
Vec3 translation_of(const Mat4& m) { return {m[3].x, m[3].y, m[3].z}; }

}  // namespace tw
