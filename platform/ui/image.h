// UI image: a sprite (or a plain colour) filling its object's layout rectangle.
#pragma once

#include "../resources/resources.h"
#include "../scene/component.h"
#include "../scenefile/registry.h"

namespace tw {

class Image : public Component {
public:
    const Sprite* sprite = nullptr;  ///< null fills the rectangle with `color`
    Color color;                     ///< tint and opacity; white by default
    bool raycast = true;             ///< takes taps (and blocks what lies behind it)
    int sorting_order = 100;         ///< UI draws above the world by default
    bool preserve_aspect = false;    ///< fit the sprite inside the rectangle without stretching
    // `enabled` shows or hides it.

    /// The rectangle the image fills: the object's layout rectangle, or the sprite's own size when none is set.
    Rect world_rect() const;

    static void describe(TypeBuilder<Image>& t);
};

}  // namespace tw
