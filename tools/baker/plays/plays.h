// The slime toy's smaller plays: bubbles and bubble wrap, soap bars and
// shavings, shapes and stickers, the ambient board and the mixing bowl.
// bake_plays (plays.cpp) runs the parts side by side; every picture goes to Plays/.
#pragma once

#include "../bake.h"

namespace baker::plays {

void bake_bubbles(const BakeContext& ctx);  ///< soap bubble, puff, intact and burst wrap bubbles, the sheet
void bake_soap(const BakeContext& ctx);     ///< soap bars in four colours with carved states, carve marks, shavings
void bake_shapes(const BakeContext& ctx);   ///< shapes and stickers, spring-back toys, the sliding background, Blinky
void bake_board(const BakeContext& ctx);
void bake_maker(const BakeContext& ctx);    ///< the slime maker: swatch, ring, add-in and ready buttons, its questions    ///< sound board slots, pictures, slider, buttons, bowl frames, menu buttons

}  // namespace baker::plays
