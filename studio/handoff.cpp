// The studio's exits: next copies the icon names of every open item into the
// hand-off lists and goes to the contest; home goes back to the main menu.
#include "handoff.h"

#include <vector>

#include "names.h"

namespace studio {

using GM = shell::GameManager;

std::span<const Category> hand_offs() {
    static const std::vector<Category> handed = [] {
        std::vector<Category> v;
        for (const Category& c : categories())
            if (c.list) v.push_back(c);
        return v;
    }();
    return handed;
}

void MainScene_Script::next() {
    button_sound();
    auto& gm = GM::Instance();
    for (const Category& pair : hand_offs()) {
        const Objects& items = this->*pair.items;
        shell::NameList* list = gm.list_field(pair.list);
        if (!list) continue;
        shell::NameList& names = *list;
        for (std::size_t k = 0; k < items.size(); ++k) {
            if (!items[k] || !items[k]->child(0) || !item_is_open(*items[k])) continue;
            // A longer panel than its list is a catalogue fault; the extra items are not handed off.
            if (k >= names.size()) {
                tw::log(std::string("studio: ") + pair.array + " has more items than " + pair.list + " holds");
                break;
            }
            names[k] = image_sprite_name(*items[k]->child(0));
            if (list == &gm.gm_dress) tw::log(*names[k]);
        }
    }
    gm.scene_name = "match";
    tw::load_scene(2);
}

void MainScene_Script::home() {
    GM::Instance().scene_name = "home";
    tw::load_scene(2);
}

}  // namespace studio
