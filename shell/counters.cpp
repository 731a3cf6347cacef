/*
 * Keeps the stored counts within 0 to INT_MAX on both reading and adding.
 */
#include "counters.h"

#include <algorithm>
#include <limits>

#include "platform/api.h"

namespace shell {

int saturating_add(int value, int amount) {
    constexpr long long kMax = std::numeric_limits<int>::max();
    // Added in the wider type, so INT_MAX + 1 is clamped rather than overflowing; -5 plus 3 gives
    // 3.
    const long long sum = static_cast<long long>(std::max(value, 0)) + amount;
    return static_cast<int>(std::clamp(sum, 0LL, kMax));
}

int stored_count(std::string_view key) { return std::max(tw::prefs().get(key), 0); }

int add_to_stored_count(std::string_view key, int amount) {
    const int value = saturating_add(tw::prefs().get(key), amount);
    tw::prefs().set(key, value);
    return value;
}

}  // namespace shell
