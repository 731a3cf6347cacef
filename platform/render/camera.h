// The camera that frames the world, and the conversions between world units
// and the logical screen it shows.
#pragma once

#include "../core/math.h"
#include "../scene/component.h"
#include "../scenefile/registry.h"

namespace tw {

/// An orthographic 2D camera: `half_height` world units above and below its position fill the screen height.
/// With a field of view, meshes and rays see the world in perspective from an eye placed so that the plane
/// through the camera's position shows exactly the orthographic view (sprites and UI stay orthographic).
class Camera : public Component {
public:
    float half_height = 5;  ///< world units from the centre to the top edge; 5 by default
    Color background{0.98f, 0.93f, 0.96f, 1};
    float fov = 0;      ///< vertical field of view in degrees; 0 (the default) keeps the orthographic view
    float near = 0.1f;  ///< nearest depth drawn, world units in front of the eye
    float far = 1000;   ///< farthest depth drawn

    static void describe(TypeBuilder<Camera>& t);
};

/// The logical screen the game draws into, in pixels (origin top left).
inline constexpr float kScreenWidth = 1080, kScreenHeight = 1920;

/// Converts between world units and logical screen pixels through the scene's camera (or the default one).
class View {
public:
    static Vec2 world_to_screen(Vec3 world);
    static Vec3 screen_to_world(Vec2 screen);
    /// Logical pixels per world unit.
    static float pixels_per_unit();
    /// The world rectangle the screen shows.
    static Rect visible_world();
};

}  // namespace tw
