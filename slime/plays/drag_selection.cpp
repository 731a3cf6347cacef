#include "drag_selection.h"

#include <algorithm>

#include "placement.h"

namespace slime {

void DragSelection::start() {
    tw::input().set_multi_touch(false);
    home_ = object().parent();
}

void DragSelection::on_pointer_down() { offset = object().world_position() - pointer_world(); }

void DragSelection::on_pointer_held() {
    object().set_world_position(pointer_world() + offset);
    if (object().name() != "bg") return;
    const tw::Vec3 p = object().position();
    object().set_position({std::clamp(p.x, kRailMinX, kRailMaxX), kRailY, 0});
}

// Dropped over what it may ride on, the object becomes its child (the same place on the
// screen), so that it slides along with it; dropped anywhere else, it goes back home.
void DragSelection::on_pointer_up() {
    tw::GameObject* ride = rideOn.get();
    if (!ride || ride == &object()) return;
    const auto* area = ride->get<tw::Collider2D>();
    const tw::Vec3 at = object().world_position();
    tw::GameObject* parent = area && area->contains(at.xy()) ? ride : home_.get();
    if (parent == object().parent()) return;
    object().set_parent(parent);
    object().set_world_position(at);
}

}  // namespace slime
