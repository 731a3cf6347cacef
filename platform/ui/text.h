// A text label in the house font.
#pragma once

#include <string>
#include "../scene/component.h"
#include "../scenefile/registry.h"

namespace tw {

enum class TextAlign { Left, Center, Right };

/// Scene files write an alignment as "left", "center" or "right".
template <> struct Codec<TextAlign> {
    static const char* name() { return "alignment"; }
    static TextAlign load(const nlohmann::json& j, LoadContext&) {
        const std::string s = j.is_string() ? j.get<std::string>() : std::string();
        if (s == "left") return TextAlign::Left;
        if (s == "center") return TextAlign::Center;
        if (s == "right") return TextAlign::Right;
        throw FieldError("expected \"left\", \"center\" or \"right\"");
    }
    static std::string show(TextAlign a) {
        return a == TextAlign::Left ? "left" : a == TextAlign::Right ? "right" : "center";
    }
};

class Text : public Component {
public:
    std::string text;
    float font_size = 0.4f;   ///< world units (cap height about 0.7 of it)
    Color color{0.29f, 0.145f, 0.27f, 1};  ///< dark plum
    bool bold = true;
    TextAlign align = TextAlign::Center;
    int sorting_order = 101;

    static void describe(TypeBuilder<Text>& t);
};

}  // namespace tw
