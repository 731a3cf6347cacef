// A centred grid of square cells hanging below a top edge: where the studio's
// tabs and item buttons go, in the scene file and in the close-up bands alike.
#pragma once

#include <algorithm>

#include "platform/core/math.h"

namespace studio {

struct Grid {
    int columns;
    float cell, gap, pad;

    float x(int i) const {
        return -width() / 2 + pad + cell / 2 + static_cast<float>(i % columns) * (cell + gap);
    }
    float y(int i) const { return -pad - cell / 2 - static_cast<float>(i / columns) * (cell + gap); }
    float width() const { return columns * cell + (columns - 1) * gap + 2 * pad; }
    float height(int count) const {
        const int rows = (count + columns - 1) / columns;
        return rows * cell + std::max(0, rows - 1) * gap + 2 * pad;
    }
    tw::Vec2 size(int count) const { return {width(), height(count)}; }
};

}  // namespace studio
