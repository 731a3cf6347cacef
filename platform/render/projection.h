// The main camera in 3D: screen rays, and world points to screen points with
// depth and back, in canvas pixels (1080 x 1920, origin top left).
#pragma once

#include "../core/math.h"

namespace tw {

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< unit length
    Vec3 at(float t) const { return origin + direction * t; }
};

class Projection {
public:
    /// The current scene's camera (the first active root with a Camera), or the default view.
    static Projection main();

    /// The ray from the eye through a screen point.
    Ray screen_ray(Vec2 screen) const;
    /// x and y in canvas pixels, z the depth in front of the eye along the view direction.
    Vec3 world_to_screen(Vec3 world) const;
    /// The world point at a screen point and a depth (the inverse of world_to_screen).
    Vec3 screen_to_world(Vec3 screen) const;

    bool perspective() const { return perspective_; }
    Vec3 eye() const { return eye_; }
    Vec3 right() const { return right_; }
    Vec3 up() const { return up_; }
    Vec3 forward() const { return forward_; }
    float near_depth() const { return near_; }
    float far_depth() const { return far_; }
    /// Canvas pixels per world unit on the plane through the camera's position.
    float pixels_per_unit() const { return ppu_; }

private:
    Vec2 plane_point(Vec2 screen) const;
    bool perspective_ = false;
    Vec3 pivot_, eye_, right_{1, 0, 0}, up_{0, 1, 0}, forward_{0, 0, -1};
    float distance_ = 100;  ///< eye to the camera's plane
    float ppu_ = 192, near_ = 0.1f, far_ = 1000;
};

}  // namespace tw
