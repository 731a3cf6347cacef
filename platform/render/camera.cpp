/*
 * Registers the camera's fields and converts between world units and logical screen pixels. Each
 * View call asks camera_view for a centre and half height, which come from the first active root
 * with a Camera or from a default at the origin. One scale serves both axes, and the camera's
 * rotation and field of view play no part here.
 */
#include "camera.h"

#include <cstdint>

#include "../scene/handle.h"
#include "../scene/scene.h"

namespace tw {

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
// The camera is looked for again only when the tree changed or the one found stopped qualifying;
// every conversion between screen and world comes through here.
const Camera* main_camera() {
    static Handle<Camera> cached;
    static std::uint64_t cached_version = ~0ULL;
    auto& scenes = SceneManager::main();
    Scene* current = scenes.current();
    const Camera* cam = cached.get();
    // The handle is checked before use because the camera may have been destroyed since; a scene
    // switch, reparenting or deactivation also forces a new search.
    const bool still_fits = cam && cam->object().active_self() && !cam->object().parent() &&
                            cam->object().scene() == current && cached_version == scenes.version();
    if (still_fits) return cam;
    cached = {};
    // Recorded even when nothing is found, but an empty handle never fits, so the search then
    // repeats on each call.
    cached_version = scenes.version();
    if (!current) return nullptr;
    for (auto& root : current->roots())
        if (auto* found = root->get<Camera>(); found && root->active_self()) {
            cached = found;
            return found;
        }
    return nullptr;
}

CameraView camera_view() {
    if (const Camera* cam = main_camera()) return {cam->object().world_position(), cam->half_height};
    return {{0, 0, 0}, 5};
}
}  // namespace

float View::pixels_per_unit() { return kScreenHeight / (2 * camera_view().half_height); }

Vec2 View::world_to_screen(Vec3 w) {
    const CameraView v = camera_view();
    const float ppu = kScreenHeight / (2 * v.half_height);
    // With the default view the scale is 1920 / 10 = 192, so world (1, 2) lands at (732, 576); y
    // is subtracted because screen y grows downwards.
    return {kScreenWidth / 2 + (w.x - v.center.x) * ppu, kScreenHeight / 2 - (w.y - v.center.y) * ppu};
}

Vec3 View::screen_to_world(Vec2 p) {
    const CameraView v = camera_view();
    const float ppu = kScreenHeight / (2 * v.half_height);
    return {v.center.x + (p.x - kScreenWidth / 2) / ppu, v.center.y - (p.y - kScreenHeight / 2) / ppu, 0};
}

Rect View::visible_world() {
    const CameraView v = camera_view();
    const float ppu = kScreenHeight / (2 * v.half_height);
    return {v.center.xy(), {kScreenWidth / 2 / ppu, v.half_height}};
}

}  // namespace tw
