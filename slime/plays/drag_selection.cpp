#include "drag_selection.h"

#include <algorithm>

#include "placement.h"

namespace slime {

void DragSelection::on_pointer_down() { offset = object().world_position() - pointer_world(); }

void DragSelection::on_pointer_held() {
    object().set_world_position(pointer_world() + offset);
    if (object().name() != "bg") return;
    const tw::Vec3 p = object().position();
    object().set_position({std::clamp(p.x, kRailMinX, kRailMaxX), kRailY, 0});
}

}  // namespace slime
