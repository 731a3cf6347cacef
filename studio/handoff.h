// Which item-button array of the studio fills which hand-off list of the
// shared game state when the player leaves for the contest.
#pragma once

#include <span>

#include "categories.h"

namespace studio {

/// The categories whose open items go to a hand-off list (every one but those that stay in the studio).
std::span<const Category> hand_offs();

}  // namespace studio
