// How a mesh looks: a sphere-lighting picture ("matcap") looked up by the
// view-space normal, tinted, with an optional glitter of tiny facets.
#pragma once

#include "../resources/resources.h"
#include "../scenefile/record.h"

namespace tw {

struct Material {
    const Sprite* matcap = nullptr;  ///< lit sphere picture; none shades flat with `color`
    Color color;                     ///< multiplies the picture (alpha < 1 lets the background through)
    Color base{1, 1, 1, 1};          ///< multiplies the lowest part of the body, fading to white at the top
    float see_through = 0;           ///< 0..1: how much clearer the body is where it faces the viewer than at its rim
    float grain = 0;                 ///< 0..1: a speckle of lighter and darker vertices that stays on the surface
    float glitter = 0;               ///< share of vertices that carry a glinting facet, 0..1
    Color glitter_color{1, 1, 1, 1};
    float glitter_size = 0.05f;      ///< world units across a facet
    const Sprite* sparkle = nullptr; ///< picture of one glint; a small diamond when none

    static void describe(RecordBuilder<Material>& r) {
        r.field("matcap", &Material::matcap)
            .field("color", &Material::color)
            .field("base", &Material::base)
            .field("see_through", &Material::see_through)
            .field("grain", &Material::grain)
            .field("glitter", &Material::glitter)
            .field("glitter_color", &Material::glitter_color)
            .field("glitter_size", &Material::glitter_size)
            .field("sparkle", &Material::sparkle);
    }
};

}  // namespace tw
