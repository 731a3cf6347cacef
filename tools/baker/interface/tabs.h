// The studio's tab pictures: one small drawing per wardrobe category, drawn
// into an 80 x 80 px box (centre 40, 40) to sit on the Pink_Button tile.
#pragma once

#include <cairo.h>

#include <string>

namespace baker::ui::tabs {

using Picture = void (*)(cairo_t*);

/// The drawing for a category folder ("Dress", "EyeLash" …), or nullptr when there is none.
Picture clothes_picture(const std::string& folder);  ///< garments, shoes and bags (tabs_clothes.cpp)
Picture looks_picture(const std::string& folder);    ///< body, face, make-up and jewellery (tabs_looks.cpp)

}  // namespace baker::ui::tabs
