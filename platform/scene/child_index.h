// A child index in an object path ("Panel/#3"): '#' and plain decimal digits
// only, so that "#0x10", "#-1" or "#3a" name no child instead of child 0 or 3.
#pragma once

#include <optional>
#include <string_view>

namespace tw {

/// The index that a path part "#K" names; nothing when the part is not exactly that.
inline std::optional<int> child_index(std::string_view part) {
    if (part.size() < 2 || part.size() > 10 || part[0] != '#') return std::nullopt;
    int index = 0;
    for (char c : part.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        index = index * 10 + (c - '0');
        if (index > 1'000'000) return std::nullopt;
    }
    return index;
}

}  // namespace tw
