// The slime toy's art: each slime type's lit-sphere picture and icon, the
// toy's background, the slime's contact shadow and the toy's buttons.
#pragma once

#include <cairo.h>

#include "../bake.h"
#include "looks.h"

namespace baker::slime {

/// A type's lit-sphere picture (256 x 256); the caller destroys it.
cairo_surface_t* matcap_surface(const Look& look);
void bake_matcaps(const BakeContext& ctx);
void bake_icons(const BakeContext& ctx);
void bake_toy_interface(const BakeContext& ctx);

}  // namespace baker::slime
