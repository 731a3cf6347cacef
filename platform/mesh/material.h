// How a mesh looks: a sphere-lighting picture ("matcap") looked up by the
// view-space normal, tinted, with an optional glitter of tiny facets, little
// shaped facets (stars, hearts) and small shaded spheres fixed to vertices.
#pragma once

#include <string>
#include <vector>

#include "../resources/resources.h"
#include "../scenefile/record.h"

namespace tw {

/// Small spheres that sit on the surface, each fixed to one vertex, so they ride the dent and the wobble.
struct Beads {
    float share = 0;       ///< share of vertices that carry one, 0..1
    float size = 0.08f;    ///< world units across
    Color color{1, 1, 1, 1};
    bool mixed = false;    ///< each bead takes a colour of its own from a soft set instead of `color`
    float shine = 0.7f;    ///< how bright the highlight is, 0 (foam) .. 1 (glass)
    int seed = 0;          ///< picks which vertices, so that two sets on one body do not share them

    static void describe(RecordBuilder<Beads>& r) {
        r.field("share", &Beads::share)
            .field("size", &Beads::size)
            .field("color", &Beads::color)
            .field("mixed", &Beads::mixed)
            .field("shine", &Beads::shine)
            .field("seed", &Beads::seed);
    }
};

/// Glitter facets of a shape ("star" or "heart") that glint like the glitter does.
struct Charms {
    float share = 0;     ///< share of vertices that carry one, 0..1
    float size = 0.1f;   ///< world units across
    Color color{1, 1, 1, 1};
    std::string shape = "star";
    int seed = 0;

    static void describe(RecordBuilder<Charms>& r) {
        r.field("share", &Charms::share)
            .field("size", &Charms::size)
            .field("color", &Charms::color)
            .field("shape", &Charms::shape)
            .field("seed", &Charms::seed);
    }
};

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
    std::vector<Beads> beads;        ///< beads, foam balls …; none by default
    std::vector<Charms> charms;      ///< stars, hearts …; none by default

    static void describe(RecordBuilder<Material>& r) {
        r.field("matcap", &Material::matcap)
            .field("color", &Material::color)
            .field("base", &Material::base)
            .field("see_through", &Material::see_through)
            .field("grain", &Material::grain)
            .field("glitter", &Material::glitter)
            .field("glitter_color", &Material::glitter_color)
            .field("glitter_size", &Material::glitter_size)
            .field("sparkle", &Material::sparkle)
            .field("beads", &Material::beads)
            .field("charms", &Material::charms);
    }
};

}  // namespace tw
