/*
 * Places an object's active children row by row, resizes the object around them and lets a
 * ScrollView on its parent put the content back in place. This runs at start and again when
 * update() finds a different child count.
 */
#include "grid_layout.h"

#include <algorithm>

#include "../scene/object.h"
#include "scroll_view.h"

namespace tw {

void GridLayout::describe(TypeBuilder<GridLayout>& t) {
    t.field("cell", &GridLayout::cell, "cell size in world units")
        .field("spacing", &GridLayout::spacing, "gap between cells")
        .field("columns", &GridLayout::columns, "cells per row; 1 by default")
        .field("padding", &GridLayout::padding, "margin around the grid");
}

void GridLayout::arrange() {
    GameObject& o = object();
    const int cols = std::max(1, columns);
    int index = 0;
    const float width = cols * cell.x + (cols - 1) * spacing.x;
    for (auto& child : o.children()) {
        // Skipped children don't advance index, so they leave no gap in the grid.
        if (!child->active_self()) continue;
        const int row = index / cols, col = index % cols;
        // Children sit below the content's top edge (the content hangs from its top).
        child->set_position({-width / 2 + cell.x / 2 + col * (cell.x + spacing.x),
                             -padding - cell.y / 2 - row * (cell.y + spacing.y), child->position().z});
        ++index;
    }
    // Rounds up: 5 children in 2 columns give (5 + 1) / 2 = 3 rows.
    const int rows = (index + cols - 1) / cols;
    o.size = {std::max(o.size.x, width + 2 * padding), rows * cell.y + std::max(0, rows - 1) * spacing.y + 2 * padding};
    o.pivot = {0.5f, 1.0f};
    // Must be the count that update() compares; index leaves out inactive children and could
    // trigger a new layout every frame.
    arranged_count_ = o.child_count();
    if (auto* sv = o.parent() ? o.parent()->get<ScrollView>() : nullptr) sv->apply();
}

void GridLayout::start() { arrange(); }

void GridLayout::update() {
    if (object().child_count() != arranged_count_) arrange();
}

}  // namespace tw
