// The interface family's parts; bake_interface (interface.cpp) runs them side by side.
#pragma once

#include "../bake.h"

namespace baker::ui {

void bake_buttons(const BakeContext& ctx);      ///< tiles, badges, menu and pop-up buttons, White, Particle
void bake_panels(const BakeContext& ctx);       ///< Panel, Title, cards and pop-up panels
void bake_loading(const BakeContext& ctx);      ///< the loading bar, dots, word art and the logo
void bake_backgrounds(const BakeContext& ctx);  ///< the full-screen backgrounds
void bake_ads(const BakeContext& ctx);          ///< the house adverts
void bake_tabs(const BakeContext& ctx);         ///< one tab picture per wardrobe category, and the group buttons

}  // namespace baker::ui
