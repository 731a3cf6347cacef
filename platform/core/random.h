// The engine's one source of random numbers, seedable for deterministic runs.
#pragma once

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

}  // namespace tw
