// The scene generator "wardrobe": turns data/catalogue.json (one row per
// category, shared with the baker) into the studio's object specs, so that
// neither the code nor the scene file lists the items.
//
//   {"generate": "wardrobe", "make": "panels", "cell": 1.3, "gap": 0.12, "pad": 0.14}
//       one panel per category (template "Panel"), its "Content" holding the item
//       buttons (template "Item", badges from "Video_Badge" / "Coin_Badge")
//   {"generate": "wardrobe", "make": "tab_group", "group": "dress", "name": "Dress_Tabs",
//    "columns": 2, "cell": 0.8, "gap": 0.08, "pad": 0.1, "active": true}
//       a tab group (template "Tab_Group") whose child "Tabs" holds one tab (template "Tab") per category
//   {"generate": "wardrobe", "make": "controller", "name": "MainScene", "template": "Controller"}
//       the controller object with the item-button arrays and the position arrays filled in
//   {"generate": "wardrobe", "make": "unlock_pictures"}
//       one new-item picture (template "Unlock_Picture") per name a video-badged item selects
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace studio {

/// Reads data_dir/catalogue.json; throws std::runtime_error naming what is wrong.
nlohmann::json read_catalogue(const std::filesystem::path& data_dir);
/// Icon name of item n of a category row: its "icon" pattern with {n} replaced ("D_4_icon", "Top7-icon").
std::string icon_of(const nlohmann::json& category, int n);
/// The generator itself (registered as "wardrobe").
nlohmann::json make_wardrobe(const nlohmann::json& args, const std::filesystem::path& data_dir);

}  // namespace studio
