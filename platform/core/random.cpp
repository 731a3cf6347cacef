#include "random.h"

#include <cmath>

namespace tw {
namespace {
std::mt19937_64& gen() {
    static std::mt19937_64 g{0x7717'5eedULL};
    return g;
}
}  // namespace

void Random::seed(std::uint64_t s) { gen().seed(s); }

float Random::range(float min, float max) {
    if (max <= min) return min;
    // Closed range: draw in [min, max] by nudging the upper bound past max.
    std::uniform_real_distribution<double> d(min, std::nextafter(static_cast<double>(max), HUGE_VAL));
    return static_cast<float>(std::min<double>(d(gen()), max));
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(gen());
}

std::mt19937_64& Random::engine() { return gen(); }

}  // namespace tw
