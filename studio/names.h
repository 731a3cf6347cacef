// The studio's naming rules: tab names yield folders, icon names yield
// sprite names and item numbers, and an item is open unless an opaque badge
// sits on it. Plain functions so that tests can check them on their own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {
class GameObject;
}

namespace studio {

/// Splits at every character of `separators`, keeping empty parts ("a__b" gives a, "", b).
std::vector<std::string> split(std::string_view text, std::string_view separators);
/// The part before the first `separator` (the whole text when there is none).
std::string first_part(std::string_view text, char separator);

/// Resource folder of a tab: the part of its name before the first "_" ("Skin_Tone_Panel_Button" gives "Skin").
inline std::string folder_of_tab(std::string_view tab) { return first_part(tab, '_'); }
/// Sprite name of a dash-form icon: the part before the first "-" ("Top7-icon" gives "Top7").
inline std::string dash_sprite(std::string_view icon) { return first_part(icon, '-'); }
/// Sprite name of a dress-form icon: its first two "_" parts joined ("D_4_icon" gives "D_4"); none if it has fewer.
std::optional<std::string> dress_sprite(std::string_view icon);
/// The item number in part `part` of the icon split at "_" and "-" ("Tunic_3-icon", part 1, gives 3).
std::optional<int> item_number(std::string_view icon, int part);
/// Name of the new-item picture an icon selects ("bracelet_left_2-icon" gives "bracelet_left_Unlock_Item").
std::string unlock_picture_name(std::string_view icon);

/// Name of the sprite an object's image shows ("" when it shows none).
std::string image_sprite_name(const tw::GameObject& o);
/// An item is open when it has no badge (child 1) or its badge is painted fully transparent.
bool item_is_open(const tw::GameObject& item);

}  // namespace studio
