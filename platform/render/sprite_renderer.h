// Draws a sprite at its object's transform, in the world pass.
#pragma once

#include "../resources/resources.h"
#include "../scene/component.h"
#include "../scenefile/registry.h"

namespace tw {

class SpriteRenderer : public Component {
public:
    const Sprite* sprite = nullptr;  ///< null draws nothing
    Color color;                     ///< tint and opacity; white by default
    bool flip_x = false;             ///< mirror horizontally
    int sorting_order = 0;           ///< higher draws later (on top); ties go by scene order
    // `enabled` (the base flag) shows or hides the sprite.

    /// The sprite's rectangle in world space (no rotation), or an empty one without a sprite.
    Rect world_bounds() const;

    static void describe(TypeBuilder<SpriteRenderer>& t);
};

}  // namespace tw
