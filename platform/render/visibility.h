// How much of an object's picture a player can actually see: the part of its
// drawn pixels that lies on the screen and is not hidden by an interface
// picture (panel, button, bar, pop-up) drawn above it. Worked out from what the
// frame draws, so it stays true whatever the layout.
#pragma once

#include <optional>

namespace tw {

class GameObject;

/// The share 0..100 of `o`'s drawn, non-transparent pixels that show; 0 when it
/// draws nothing (inactive, hidden, no picture, fully clear); nothing when the
/// object has no sprite renderer or image at all.
std::optional<double> visible_share(const GameObject& o);

}  // namespace tw
