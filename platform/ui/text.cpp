/*
 * Binds the scene-file names of a text label's fields to its members, each with a short help text;
 * the defaults come from the member initialisers.
 */
#include "text.h"

namespace tw {

void Text::describe(TypeBuilder<Text>& t) {
    t.field("text", &Text::text, "the words shown")
        .field("font_size", &Text::font_size, "world units; 0.4 by default")
        .field("color", &Text::color, "dark plum by default")
        .field("bold", &Text::bold, "true by default")
        .field("align", &Text::align, "left, center or right")
        .field("sorting_order", &Text::sorting_order, "101 by default")
        .field("enabled", &Text::enabled, "shown; true by default");
}

}  // namespace tw
