// What the item handlers know about the categories, for the studio's other
// ways of dressing her (the surprise outfit, an item opened by a video).
#pragma once

#include "main_scene_script.h"

namespace studio {

/// The rule of a category's items; null for eyelashes and skin tones, which fill two slots and hide nothing.
const ItemRule* rule_of(Objects MainScene_Script::*items);
/// True when putting on an item of one of the two categories hides the other's slot.
bool excludes_either(Objects MainScene_Script::*a, Objects MainScene_Script::*b);

}  // namespace studio
