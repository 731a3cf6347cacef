/*
 * Registers the sprite renderer's fields and works out the sprite's unrotated world rectangle from
 * its size, pivot, flip and the object's scale.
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
    const float w = size.x * std::abs(s.x), h = size.y * std::abs(s.y);
    const Vec3 p = object().world_position();
    // The pivot is measured from the top left; world y grows upwards.
    const float px = flip_x != (s.x < 0) ? 1 - sprite->pivot.x : sprite->pivot.x;
    // A flip and a negative x scale cancel out, so the pivot is mirrored for just one of them.
    // With a pivot.x of 0.25 and a width of 4, the centre lies 1 unit right of the position.
    return {{p.x + (0.5f - px) * w, p.y + (sprite->pivot.y - 0.5f) * h}, {w / 2, h / 2}};
}

}  // namespace tw
