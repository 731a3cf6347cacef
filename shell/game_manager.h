// The shared game state of one run: the routing key, the outfit worn when
// the studio was left, and per category the icon names of the items that were
// open at the last hand-off. Nothing of it is saved; it starts empty at every launch.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace shell {

/// A string that may be null (a slot with nothing in it, a list entry never filled).
using MaybeName = std::optional<std::string>;
/// A hand-off list: fixed capacity, entries null until filled.
using NameList = std::vector<MaybeName>;

class GameManager {
public:
    /// The single instance, created on first use and kept until the process ends.
    static GameManager& Instance();
    static GameManager* instance;

    /// Routing key of the next scene the loading screen opens: "home", "mainscene", "match" or "slime".
    MaybeName scene_name;

    // Worn fields: the item sprite name in each body slot, or null.
    MaybeName skin_color, glasses, earings, bikni, eyeshade, lens, lips, eyebrows, braceletright, braceletleft, dress,
        gloves, hbl, hbr, jacket, necklace, pants, scarf, shoes, slb, srb, skirt, socks, tights, top, tunic, blushon,
        coat, hair, hat, eyeshade2;

    // Hand-off lists, one per category, allocated at construction with their capacity.
    NameList gm_dress = NameList(50), gm_coat = NameList(10), gm_blushon = NameList(10),
             gm_braceletright = NameList(10), gm_braceletleft = NameList(10), gm_eyebrow = NameList(12),
             gm_earings = NameList(15), gm_eyelash = NameList(12), gm_glasses = NameList(14),
             gm_gloves = NameList(15), gm_hair = NameList(30), gm_hat = NameList(20), gm_lefthandbag = NameList(6),
             gm_righthandbag = NameList(6), gm_lens = NameList(12), gm_jacket = NameList(15), gm_lips = NameList(20),
             gm_necklace = NameList(15), gm_pants = NameList(30), gm_scarf = NameList(10), gm_shoes = NameList(20),
             gm_shoulderleftbag = NameList(10), gm_shoulderrightbag = NameList(10), gm_skirt = NameList(30),
             gm_skintone = NameList(6), gm_socks = NameList(6), gm_tights = NameList(10), gm_top = NameList(30),
             gm_tunic = NameList(15);

    /// A string field by its name ("dress", "scene_name" …), or null when there is no such field.
    MaybeName* text_field(const std::string& name);
    /// A hand-off list by its name ("gm_dress" …), or null.
    NameList* list_field(const std::string& name);

private:
    GameManager() = default;
};

/// Lets the driver read and write every field: "gm dress", "gm gm_dress[3]".
void register_driver_queries();

}  // namespace shell
