// The studio's exits: next copies the icon names of every open item into the
// hand-off lists and goes to the contest; home goes back to the main menu.
#include "handoff.h"

#include "names.h"

namespace studio {

namespace {
using MS = MainScene_Script;
using GM = shell::GameManager;

constexpr HandOff kHandOffs[] = {
    {"dress_panel", "gm_dress", &MS::dress_panel, &GM::gm_dress},
    {"coat_panel", "gm_coat", &MS::coat_panel, &GM::gm_coat},
    {"blushon_panel", "gm_blushon", &MS::blushon_panel, &GM::gm_blushon},
    {"braceletright_panel", "gm_braceletright", &MS::braceletright_panel, &GM::gm_braceletright},
    {"braceletleft_panel", "gm_braceletleft", &MS::braceletleft_panel, &GM::gm_braceletleft},
    {"eyebrow_panel", "gm_eyebrow", &MS::eyebrow_panel, &GM::gm_eyebrow},
    {"earings_panel", "gm_earings", &MS::earings_panel, &GM::gm_earings},
    {"eyelash_panel", "gm_eyelash", &MS::eyelash_panel, &GM::gm_eyelash},
    {"glasses_panel", "gm_glasses", &MS::glasses_panel, &GM::gm_glasses},
    {"gloves_panel", "gm_gloves", &MS::gloves_panel, &GM::gm_gloves},
    {"hair_panel", "gm_hair", &MS::hair_panel, &GM::gm_hair},
    {"hat_panel", "gm_hat", &MS::hat_panel, &GM::gm_hat},
    {"lefthandbag_panel", "gm_lefthandbag", &MS::lefthandbag_panel, &GM::gm_lefthandbag},
    {"righthandbag_panel", "gm_righthandbag", &MS::righthandbag_panel, &GM::gm_righthandbag},
    {"lens_panel", "gm_lens", &MS::lens_panel, &GM::gm_lens},
    {"jacket_panel", "gm_jacket", &MS::jacket_panel, &GM::gm_jacket},
    {"lips_panel", "gm_lips", &MS::lips_panel, &GM::gm_lips},
    {"necklace_panel", "gm_necklace", &MS::necklace_panel, &GM::gm_necklace},
    {"pants_panel", "gm_pants", &MS::pants_panel, &GM::gm_pants},
    {"scarf_panel", "gm_scarf", &MS::scarf_panel, &GM::gm_scarf},
    {"shoes_panel", "gm_shoes", &MS::shoes_panel, &GM::gm_shoes},
    {"shoulderleftbag_panel", "gm_shoulderleftbag", &MS::shoulderleftbag_panel, &GM::gm_shoulderleftbag},
    {"shoulderrightbag_panel", "gm_shoulderrightbag", &MS::shoulderrightbag_panel, &GM::gm_shoulderrightbag},
    {"skirt_panel", "gm_skirt", &MS::skirt_panel, &GM::gm_skirt},
    {"skintone_panel", "gm_skintone", &MS::skintone_panel, &GM::gm_skintone},
    {"socks_panel", "gm_socks", &MS::socks_panel, &GM::gm_socks},
    {"tights_panel", "gm_tights", &MS::tights_panel, &GM::gm_tights},
    {"tops_panel", "gm_top", &MS::tops_panel, &GM::gm_top},
    {"tunic_panel", "gm_tunic", &MS::tunic_panel, &GM::gm_tunic},
};
}  // namespace

std::span<const HandOff> hand_offs() { return kHandOffs; }

void MainScene_Script::next() {
    button_sound();
    auto& gm = GM::Instance();
    for (const HandOff& pair : kHandOffs) {
        const Objects& items = this->*pair.items;
        shell::NameList& names = gm.*pair.names;
        for (std::size_t k = 0; k < items.size(); ++k) {
            if (!items[k] || !items[k]->child(0) || !item_is_open(*items[k])) continue;
            // A longer panel than its list is a catalogue fault; the extra items are not handed off.
            if (k >= names.size()) {
                tw::log(std::string("studio: ") + pair.array + " has more items than " + pair.list + " holds");
                break;
            }
            names[k] = image_sprite_name(*items[k]->child(0));
            if (pair.names == &GM::gm_dress) tw::log(*names[k]);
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
