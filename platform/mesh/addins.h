// Which vertices of a mesh carry a bead or a charm, and each bead's colour:
// steady per vertex, so that what a body carries stays where it sits while it
// dents and wobbles, and the window and a picture made of the body agree.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "material.h"

namespace tw {

/// A steady random number in 0..1 for a whole number.
inline float steady_hash01(std::uint32_t i) {
    i ^= i >> 16;
    i *= 0x7feb352dU;
    i ^= i >> 15;
    i *= 0x846ca68bU;
    i ^= i >> 16;
    return static_cast<float>(i & 0xffffff) / static_cast<float>(0x1000000);
}

/// True when the vertex carries one of a set with this share and seed.
inline bool carries(float share, int seed, std::size_t vertex) {
    const auto stream = static_cast<std::uint32_t>(seed + 1) * 0x9e3779b9U;
    return steady_hash01(static_cast<std::uint32_t>(vertex) * 2654435761U + stream) < share;
}

/// The bead's colour: its set's, or one of a soft set when the set is mixed.
inline Color bead_color(const Beads& b, std::size_t vertex) {
    if (!b.mixed) return b.color;
    static constexpr std::array<Color, 6> kSoft{{{1.0f, 0.62f, 0.72f, 1}, {0.6f, 0.8f, 1.0f, 1}, {1.0f, 0.9f, 0.5f, 1},
                                                 {0.62f, 0.9f, 0.7f, 1}, {0.82f, 0.66f, 1.0f, 1}, {1.0f, 0.74f, 0.5f, 1}}};
    const auto pick = static_cast<std::size_t>(steady_hash01(static_cast<std::uint32_t>(vertex) * 7919U + 3U) * 6);
    return kSoft[pick < kSoft.size() ? pick : 0];
}

}  // namespace tw
