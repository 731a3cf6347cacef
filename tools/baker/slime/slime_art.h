// The slime toy's art: each slime type's lit-sphere picture and icon, the
// toy's background, the slime's contact shadow and the toy's buttons.
#pragma once

#include <cairo.h>

#include "../bake.h"
#include "looks.h"

namespace baker::slime {

/// What a lit-sphere picture is for. The game looks it up by the surface's normal, so a grain in
/// it would swim across the body in rings as the normals bend; the game's picture is smooth and
/// dithered (no 8-bit steps), and only the icon, a still picture, shows the type's grain.
enum class MatcapUse { Game, Icon };
/// A type's lit-sphere picture (512 x 512); the caller destroys it.
cairo_surface_t* matcap_surface(const Look& look, MatcapUse use);
void bake_matcaps(const BakeContext& ctx);
void bake_icons(const BakeContext& ctx);
void bake_toy_interface(const BakeContext& ctx);

}  // namespace baker::slime
