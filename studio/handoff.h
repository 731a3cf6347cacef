// Which item-button array of the studio fills which hand-off list of the
// shared game state when the player leaves for the contest.
#pragma once

#include <span>

#include "main_scene_script.h"

namespace studio {

struct HandOff {
    const char* array;  ///< the studio field ("dress_panel")
    const char* list;   ///< the GameManager list ("gm_dress")
    Objects MainScene_Script::*items;
    shell::NameList shell::GameManager::*names;
};

/// The 29 pairs, in the order `next` fills them.
std::span<const HandOff> hand_offs();

}  // namespace studio
