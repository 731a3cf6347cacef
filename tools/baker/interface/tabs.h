// The studio's tab pictures: one small drawing per wardrobe category, drawn
// into an 80 x 80 px box (centre 40, 40) to sit on the Pink_Button tile.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

#include "../canvas.h"

namespace baker::ui::tabs {

using Picture = void (*)(cairo_t*);

/// The drawing for a category folder ("Dress", "EyeLash" …), or nullptr when there is none.
Picture clothes_picture(const std::string& folder);  ///< garments, shoes and bags (tabs_clothes.cpp)
Picture looks_picture(const std::string& folder);    ///< body, face, make-up and jewellery (tabs_looks.cpp)

// Shared strokes of the tab pictures.
/// Fills the current path in the house look (soft gradient, outline of the same hue).
void soft(cairo_t* cr, std::uint32_t color);
/// Strokes the current path with round caps and joins.
void stroke(cairo_t* cr, double width, Rgba color);

}  // namespace baker::ui::tabs
