// A text label in the house font.
#pragma once

#include <string>
#include "../scene/component.h"
#include "../scenefile/registry.h"

namespace tw {

class Text : public Component {
public:
    std::string text;
    float font_size = 0.4f;   ///< world units (cap height about 0.7 of it)
    Color color{0.29f, 0.145f, 0.27f, 1};  ///< dark plum
    bool bold = true;
    std::string align = "center";  ///< "left", "center" or "right"
    int sorting_order = 101;

    static void describe(TypeBuilder<Text>& t);
};

}  // namespace tw
