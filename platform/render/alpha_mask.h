// The opacity of a sprite's picture, pixel by pixel, read from its PNG the
// first time someone asks (the core otherwise knows only a sprite's size).
#pragma once

#include <cstdint>
#include <vector>

namespace tw {

struct Sprite;

struct AlphaMask {
    int width = 0, height = 0;
    std::vector<std::uint8_t> alpha;  ///< row by row from the top, 0 = clear, 255 = opaque
    bool opaque = false;              ///< every pixel opaque (then `alpha` stays empty)

    /// Opacity 0..1 at pixel (x, y); 0 outside the picture.
    float at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        if (opaque) return 1;
        return alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] /
               255.0f;
    }
};

/// The sprite's alpha, cached by file; null (with a log line) when its picture cannot be read.
const AlphaMask* alpha_mask(const Sprite& sprite);

}  // namespace tw
