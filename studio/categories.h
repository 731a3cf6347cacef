// The studio's item categories, listed once: the field that holds each
// category's item buttons, whether the settings store may have opened its
// items, and which shared-state list its open items fill when the player
// leaves for the contest.
#pragma once

#include <span>

#include "main_scene_script.h"

namespace studio {

struct Category {
    const char* array;                 ///< the studio field ("dress_panel")
    Objects MainScene_Script::*items;  ///< its item buttons, in panel order
    const char* list;                  ///< the GameManager hand-off list ("gm_dress"), or null: stays in the studio
    bool reopens;                      ///< its items may carry locks that a video or coins opened for good
};

/// Every category, in the order the studio declares its fields.
std::span<const Category> categories();

}  // namespace studio
