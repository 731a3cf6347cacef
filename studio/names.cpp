/*
 * Derives lookup names, item numbers and lock state from icon names and item buttons. The icon
 * rules build on split, which returns at least one part even for empty text, so part 0 can be read
 * unchecked while later parts need a size test. No state is kept between calls.
 */
#include "names.h"

#include <charconv>

#include "platform/api.h"

namespace studio {

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto at = text.find_first_of(separators, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

std::string first_part(std::string_view text, char separator) {
    return std::string(text.substr(0, text.find(separator)));
}

std::optional<std::string> dress_sprite(std::string_view icon) {
    const auto parts = split(icon, "_");
    if (parts.size() < 2) return std::nullopt;
    return parts[0] + "_" + parts[1];
}

// The whole part must be a number that fits an int: an empty part, "3b" or an overflowing value
// gives none.
std::optional<int> item_number(std::string_view icon, int part) {
    const auto parts = split(icon, "_-");
    if (part < 0 || static_cast<std::size_t>(part) >= parts.size()) return std::nullopt;
    const std::string& digits = parts[static_cast<std::size_t>(part)];
    int n = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return n;
}

std::string unlock_picture_name(std::string_view icon) {
    const auto p = split(icon, "_");
    // With too few parts the name falls through to the last rule, so plain "bracelet" gives
    // "bracelet_Unlock_Item".
    if (p[0] == "bracelet" && p.size() >= 2) return p[0] + "_" + p[1] + "_Unlock_Item";
    if (p[0] == "in" && p.size() >= 3) return p[0] + "_" + p[1] + "_" + p[2] + "_Unlock_Item";
    return p[0] + "_Unlock_Item";
}

std::string image_sprite_name(const tw::GameObject& o) {
    const auto* image = o.get<tw::Image>();
    return image && image->sprite ? image->sprite->name : std::string();
}

bool item_is_open(const tw::GameObject& item) {
    if (item.child_count() < 2) return true;
    // A second child without an image counts as a locked badge, as does any alpha other than
    // exactly 0.
    const auto* badge = item.child(1)->get<tw::Image>();
    return badge && badge->color.a == 0;
}

}  // namespace studio
