/*
 * Takes a snapshot of the current scene's camera and maps between canvas pixels and 3D space with
 * it. Both modes share the plane through the camera's position, where the pixel scale holds
 * exactly; perspective then scales by depth from the eye. A Projection does not follow later
 * camera changes.
 */
#include "projection.h"

#include <cmath>
#include <numbers>

#include "../mesh/mesh.h"
#include "../scene/scene.h"
#include "camera.h"

namespace tw {

namespace {
// An orthographic camera's rays start this far behind its plane, in front of anything in a scene.
constexpr float kOrthoEyeDistance = 100;
}  // namespace

Projection Projection::main() {
    Projection p;
    float half_height = 5, fov = 0;
    if (Scene* s = SceneManager::main().current()) {
        for (auto& root : s->roots()) {
            auto* cam = root->get<Camera>();
            if (!cam || !root->active_self()) continue;
            const GameObject& o = *root;
            p.pivot_ = o.world_position();
            // Subtracting the pivot removes the translation and normalising removes the scale,
            // leaving directions only. Forward is the object's negative z.
            p.right_ = normalized(o.to_world({1, 0, 0}) - p.pivot_);
            p.up_ = normalized(o.to_world({0, 1, 0}) - p.pivot_);
            p.forward_ = normalized(p.pivot_ - o.to_world({0, 0, 1}));
            half_height = cam->half_height;
            fov = cam->fov;
            p.near_ = cam->near;
            p.far_ = cam->far;
            break;
        }
    }
    p.ppu_ = kScreenHeight / (2 * half_height);
    p.perspective_ = fov > 0 && fov < 179;
    // fov * pi / 360 is half the angle in radians: 90 degrees with a half height of 5 puts the eye
    // 5 units behind the plane.
    p.distance_ = p.perspective_ ? half_height / std::tan(fov * std::numbers::pi_v<float> / 360) : kOrthoEyeDistance;
    p.eye_ = p.pivot_ - p.forward_ * p.distance_;
    return p;
}

Vec2 Projection::plane_point(Vec2 s) const {
    return {(s.x - kScreenWidth / 2) / ppu_, (kScreenHeight / 2 - s.y) / ppu_};
}

Ray Projection::screen_ray(Vec2 screen) const {
    const Vec2 q = plane_point(screen);
    const Vec3 on_plane = pivot_ + right_ * q.x + up_ * q.y;
    if (!perspective_) return {on_plane - forward_ * distance_, forward_};
    return {eye_, normalized(on_plane - eye_)};
}

Vec3 Projection::world_to_screen(Vec3 w) const {
    const Vec3 v = w - eye_;
    const float depth = dot(v, forward_);
    // A point on the camera's plane has depth equal to distance_, so k is 1 there. Depth 0 would
    // divide by zero and maps to the screen centre instead.
    const float k = perspective_ ? (depth != 0 ? distance_ / depth : 0) : 1;
    const float x = dot(v, right_) * k, y = dot(v, up_) * k;
    return {kScreenWidth / 2 + x * ppu_, kScreenHeight / 2 - y * ppu_, depth};
}

Vec3 Projection::screen_to_world(Vec3 s) const {
    const Vec2 q = plane_point({s.x, s.y});
    // Depth counts from the eye, so subtracting distance_ makes it relative to the camera's plane.
    if (!perspective_) return pivot_ + right_ * q.x + up_ * q.y + forward_ * (s.z - distance_);
    return eye_ + (forward_ * distance_ + right_ * q.x + up_ * q.y) * (s.z / distance_);
}

}  // namespace tw
