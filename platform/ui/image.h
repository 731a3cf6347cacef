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

/// A text label in the house font.
class Text : public Component {
public:
    std::string text;
    float font_size = 0.4f;   ///< world units (cap height about 0.7 of it)
    Color color{0.29f, 0.145f, 0.27f, 1};  ///< dark plum
    bool bold = true;
    std::string align = "center";  ///< "left", "center" or "right"
    int sorting_order = 101;

    static void describe(TypeBuilder<Text>& t);
};

}  // namespace tw
