// The engine's one source of random numbers, seedable for deterministic runs.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>

namespace tw {

class Random {
public:
    /// Re-seeds the game's generator (the driver's --seed).
    static void seed(std::uint64_t seed);
    /// Uniform real in the closed range [min, max].
    static float range(float min, float max);
    /// Uniform integer in the half-open range [min, max); max is never drawn. Returns min when max <= min.
    static int range(int min, int max);
    /// The generator itself, for engine effects that need their own draws.
    static std::mt19937_64& engine();
};

// <random>'s uniform distributions leave their algorithm to each standard library, so one seed
// plays differently with libstdc++ (the desktop), libc++ (a browser's page, Android) and
// 32-bit ARM's libstdc++. These are written out once, as libstdc++ on 64-bit machines draws them,
// so that a seed gives the same game everywhere and the desktop's seeds keep their games.

/// An integer in [0, n) (n > 0) from 64-bit draws: multiply and reject.
std::uint64_t uniform_below(std::mt19937_64& g, std::uint64_t n);

/// A real in [0, 1) from one draw of `g`.
template <class Real, class Gen>
Real canonical(Gen& g) {
    const long double span = static_cast<long double>(Gen::max()) - static_cast<long double>(Gen::min()) + 1.0L;
    const Real r = static_cast<Real>(g() - Gen::min()) / static_cast<Real>(span);
    return r < Real(1) ? r : std::nextafter(Real(1), Real(0));
}

/// A real in [a, b) from one draw of `g`.
template <class Real, class Gen>
Real uniform_real(Gen& g, Real a, Real b) {
    const Real scaled = canonical<Real>(g) * (b - a);  // two statements: never fused into one rounding
    return scaled + a;
}

}  // namespace tw
