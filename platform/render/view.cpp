/*
 * Registers the fields of the sprite renderer and the camera, computes a sprite's world rectangle,
 * and converts between world units and logical pixels. The View functions each take a new
 * camera_view, so they follow the camera as it is at the time of the call, and they share the same
 * scale of screen height over twice the half height.
 */
#include "sprite_renderer.h"

#include <cmath>

#include "../scene/scene.h"

namespace tw {

void SpriteRenderer::describe(TypeBuilder<SpriteRenderer>& t) {
    t.field("sprite", &SpriteRenderer::sprite, "resource path of the sprite; none draws nothing")
        .field("color", &SpriteRenderer::color, "tint and opacity; white by default")
        .field("flip_x", &SpriteRenderer::flip_x, "mirror horizontally")
        .field("sorting_order", &SpriteRenderer::sorting_order, "higher draws on top; 0 by default")
        .field("enabled", &SpriteRenderer::enabled, "shown; true by default");
}

Rect SpriteRenderer::world_bounds() const {
    if (!sprite) return {object().world_position().xy(), {0, 0}};
    const Vec3 s = object().world_scale();
    const Vec2 size = sprite->world_size();
    // Absolute values keep the size positive when a negative scale mirrors the object; the
    // mirroring itself is handled through the pivot.
    const float w = size.x * std::abs(s.x), h = size.y * std::abs(s.y);
    const Vec3 p = object().world_position();
    // The pivot is measured from the top left; world y grows upwards.
    const float px = flip_x != (s.x < 0) ? 1 - sprite->pivot.x : sprite->pivot.x;
    // Rect takes a centre and half extents. A pivot.y of 1 is the bottom edge, so the centre then
    // sits half the height above the position.
    return {{p.x + (0.5f - px) * w, p.y + (sprite->pivot.y - 0.5f) * h}, {w / 2, h / 2}};
}

void Camera::describe(TypeBuilder<Camera>& t) {
    t.field("half_height", &Camera::half_height, "world units from the centre to the top edge; 5 by default")
        .field("background", &Camera::background, "clear colour")
        .field("fov", &Camera::fov, "vertical field of view in degrees; 0 (the default) is orthographic")
        .field("near", &Camera::near, "nearest depth drawn; 0.1 by default")
        .field("far", &Camera::far, "farthest depth drawn; 1000 by default");
}

namespace {
struct CameraView {
    Vec3 center;
    float half_height;
};
// The first active root with a Camera wins, in root order; cameras on child objects are not
// considered. Without one, the view is centred on the origin with a half height of 5.
CameraView camera_view() {
    CameraView v{{0, 0, 0}, 5};
    if (Scene* s = SceneManager::main().current()) {
        for (auto& root : s->roots()) {
            if (auto* cam = root->get<Camera>(); cam && root->active_self()) {
                v = {root->world_position(), cam->half_height};
                break;
            }
        }
    }
    return v;
}
}  // namespace

float View::pixels_per_unit() { return kScreenHeight / (2 * camera_view().half_height); }

Vec2 View::world_to_screen(Vec3 w) {
    const CameraView v = camera_view();
    const float ppu = kScreenHeight / (2 * v.half_height);
    return {kScreenWidth / 2 + (w.x - v.center.x) * ppu, kScreenHeight / 2 - (w.y - v.center.y) * ppu};
}

Vec3 View::screen_to_world(Vec2 p) {
    const CameraView v = camera_view();
    const float ppu = kScreenHeight / (2 * v.half_height);
    // The inverse of world_to_screen for x and y. The depth is lost on the way to the screen, so z
    // comes back as 0.
    return {v.center.x + (p.x - kScreenWidth / 2) / ppu, v.center.y - (p.y - kScreenHeight / 2) / ppu, 0};
}

Rect View::visible_world() {
    const CameraView v = camera_view();
    const float ppu = kScreenHeight / (2 * v.half_height);
    // By default 540 / 192 gives a half width of 2.8125 units beside the half height of 5.
    return {v.center.xy(), {kScreenWidth / 2 / ppu, v.half_height}};
}

}  // namespace tw
