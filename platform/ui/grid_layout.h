// Grid layout: places its active children in rows and columns.
#pragma once

#include "../scene/component.h"
#include "../scenefile/registry.h"

namespace tw {

/// Lays out its active children in a grid, top to bottom, and sizes itself to fit.
class GridLayout : public Component {
public:
    Vec2 cell{1.6f, 1.6f};   ///< cell size, world units
    Vec2 spacing{0.15f, 0.15f};
    int columns = 1;
    float padding = 0.15f;

    /// Positions the children now (done at start and when the tree changes).
    void arrange();
    void start() override;
    void update() override;
    bool idle() const override { return object().child_count() == arranged_count_; }
    static void describe(TypeBuilder<GridLayout>& t);

private:
    int arranged_count_ = -1;
};

}  // namespace tw
