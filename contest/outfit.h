// The contest's dressing steps as data: for each category the worn field it
// reads, the hand-off list the opponent draws from, the folders and the slots
// of both contestants, and how a drawn icon name becomes a sprite name.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shell/game_manager.h"

namespace contest {

using shell::GameManager;
using shell::MaybeName;
using shell::NameList;

/// How an icon name becomes a sprite name: its first `parts` parts split at `separator`.
struct Cut {
    char separator = 0;  ///< 0: the icon name is used whole
    int parts = 1;
};

/// "D_4_icon" cut {'_', 2} is "D_4"; "Top7-icon" cut {'-', 1} is "Top7"; a name without the separator stays whole.
std::string cut_entry(const std::string& entry, Cut cut);

/// A filled entry drawn uniformly, or none when the list has none (the draw never spins on an empty list).
std::optional<std::string> pick_filled(const NameList& list);

/// One picture of a category on each contestant.
struct Layer {
    const char* folder;          ///< resource folder with its trailing "/" (or name prefix)
    const char* player_slot;
    const char* opponent_slot;   ///< null: the opponent has no such slot
    MaybeName GameManager::*player_name;  ///< the worn field whose sprite name the player's slot shows
    const char* opponent_suffix = "";     ///< appended to the opponent's sprite name
};

struct OutfitStep {
    const char* category;             ///< "dress", as in the step's name and the log
    MaybeName GameManager::*worn;     ///< the step does nothing while this is null
    NameList GameManager::*pool;      ///< the opponent's pool; null: she gets nothing of this category
    const char* pool_name;            ///< "gm_dress", for the log
    Cut cut;
    Layer layers[2];
    int layer_count = 1;
    bool show_player = true;          ///< the player's slots are shown when dressed
    bool show_opponent = true;
    bool clear = true;                ///< the worn fields go back to null afterwards
    bool base = false;                ///< her modest base layer: a picture that cannot be loaded keeps the one she has
};

/// Every dressing step, in the order the contest runs them.
std::span<const OutfitStep> outfit_steps();
/// The step of a category ("dress", "skin" …); throws std::out_of_range for an unknown one.
const OutfitStep& outfit_step(std::string_view category);

}  // namespace contest
