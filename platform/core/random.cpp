#include "random.h"

#include <cmath>

namespace tw {
namespace {
std::mt19937_64& gen() {
    static std::mt19937_64 g{0x7717'5eedULL};
    return g;
}

// The high and low halves of a * b, in 64-bit pieces (no 128-bit type on 32-bit ARM).
std::uint64_t multiply_high(std::uint64_t a, std::uint64_t b, std::uint64_t& low) {
    const std::uint64_t a_lo = a & 0xffffffffu, a_hi = a >> 32, b_lo = b & 0xffffffffu, b_hi = b >> 32;
    const std::uint64_t ll = a_lo * b_lo, lh = a_lo * b_hi, hl = a_hi * b_lo, hh = a_hi * b_hi;
    const std::uint64_t mid = (ll >> 32) + (lh & 0xffffffffu) + (hl & 0xffffffffu);
    low = (mid << 32) | (ll & 0xffffffffu);
    return hh + (lh >> 32) + (hl >> 32) + (mid >> 32);
}
}  // namespace

// Lemire's method: the high half of draw x n, redrawn while the low half falls in the uneven rest.
std::uint64_t uniform_below(std::mt19937_64& g, std::uint64_t n) {
    std::uint64_t low = 0;
    std::uint64_t high = multiply_high(g(), n, low);
    if (low < n) {
        const std::uint64_t threshold = (0 - n) % n;
        while (low < threshold) high = multiply_high(g(), n, low);
    }
    return high;
}

void Random::seed(std::uint64_t s) { gen().seed(s); }

float Random::range(float min, float max) {
    if (max <= min) return min;
    // Closed range: draw in [min, max] by nudging the upper bound past max.
    const double d = uniform_real<double>(gen(), min, std::nextafter(static_cast<double>(max), HUGE_VAL));
    return static_cast<float>(std::min<double>(d, max));
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    const auto n = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(uniform_below(gen(), n)));
}

std::mt19937_64& Random::engine() { return gen(); }

}  // namespace tw
