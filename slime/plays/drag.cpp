/*
 * Adds the offset taken at the grab to the pointer's depth-0 point, which also keeps the object's
 * own depth.
 */
#include "drag.h"

#include "placement.h"

namespace slime {

void Drag::on_pointer_down() {
    offset = object().world_position() - pointer_world();
    pos = object().world_position();
}

void Drag::on_pointer_held() { object().set_world_position(pointer_world() + offset); }

void Drag::on_pointer_up() { object().set_world_position(pos); }

}  // namespace slime
