// How much of an object's picture a player can actually see: the part of its
// drawn pixels that lies on the screen and is not hidden by an interface
// picture (panel, button, bar, pop-up) drawn above it. Worked out from what the
// frame draws, so it stays true whatever the layout.
#pragma once

#include <optional>

#include "../core/math.h"

namespace tw {

class GameObject;

/// The share 0..100 of `o`'s drawn, non-transparent pixels that show; 0 when it
/// draws nothing (inactive, hidden, no picture, fully clear); nothing when the
/// object has no sprite renderer, image or mesh at all. A mesh counts the pixels
/// its triangles cover as the scene's camera shows them.
std::optional<double> visible_share(const GameObject& o);

/// Where the middle of `o` is drawn, in canvas pixels (origin top left), through the
/// camera that draws it: the scene's 3D camera for a mesh, the 2D view for the rest.
Vec2 screen_centre(const GameObject& o);

}  // namespace tw
