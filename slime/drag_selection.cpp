/*
 * Drags an object with the pointer, keeping the grab offset taken at pointer-down; an object named
 * "bg" stays on a rail.
 */
#include "drag_selection.h"

#include <algorithm>

#include "placement.h"

namespace slime {

void DragSelection::on_pointer_down() { offset = object().world_position() - pointer_world(); }

void DragSelection::on_pointer_held() {
    set_world_position(object(), pointer_world() + offset);
    if (object().name() != "bg") return;
    tw::Vec3& p = object().position;
    // Runs after the move, so the drag changes only x, and only within the rail's ends.
    p = {std::clamp(p.x, kRailMinX, kRailMaxX), kRailY, 0};
}

}  // namespace slime
