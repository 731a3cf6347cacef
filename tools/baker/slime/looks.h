// The slime types' looks: colours and shine of each type's lit-sphere
// picture, icon and glitter. The scene's catalogue names them by `name`.
#pragma once

#include <vector>

#include "../canvas.h"

namespace baker::slime {

struct Look {
    const char* name;   ///< Slime/Matcap_<name>, Slime/Icon_<name>
    const char* label;  ///< the word under the icon
    Rgba body;          ///< the lit colour
    Rgba scatter;       ///< the lighter tint at grazing angles
    Rgba glow;          ///< light passing through, low on the shadow side
    double floor;       ///< how dark the unlit side gets (0 black .. 1 no shading)
    double gloss;       ///< the tight key highlight
    double sheen;       ///< the broad soft sheen
    double window;      ///< the small fill-light highlight
    double rim;         ///< the bright rim
    double speckle;     ///< fluffy grain
    double bands;       ///< a mirror's horizon bands (metallic)
    double see_through; ///< 0 solid .. 1 clear (the icon shows the tile through it)
    int dots;           ///< glitter, beads or star specks on the icon
    Rgba dot_color;
};

const std::vector<Look>& looks();

}  // namespace baker::slime
