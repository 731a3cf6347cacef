/*
 * Holds one constant table that ties each item category's name to its button list in
 * MainScene_Script, its hand-off list and its reopen flag, and gives it out as a read-only span.
 */
#include "categories.h"

namespace studio {

namespace {
using MS = MainScene_Script;

// The compiler checks the member pointer but not the two strings, so a misspelt name or list still
// builds. The list name does not always follow the panel name: tops_panel fills gm_top.
// hijab_panel and background_panel have no list; hijab_panel and skintone_panel are the two that
// do not reopen.
constexpr Category kCategories[] = {
    {"dress_panel", &MS::dress_panel, "gm_dress", true},
    {"coat_panel", &MS::coat_panel, "gm_coat", true},
    {"blushon_panel", &MS::blushon_panel, "gm_blushon", true},
    {"braceletright_panel", &MS::braceletright_panel, "gm_braceletright", true},
    {"braceletleft_panel", &MS::braceletleft_panel, "gm_braceletleft", true},
    {"eyebrow_panel", &MS::eyebrow_panel, "gm_eyebrow", true},
    {"earings_panel", &MS::earings_panel, "gm_earings", true},
    {"eyelash_panel", &MS::eyelash_panel, "gm_eyelash", true},
    {"glasses_panel", &MS::glasses_panel, "gm_glasses", true},
    {"gloves_panel", &MS::gloves_panel, "gm_gloves", true},
    {"hair_panel", &MS::hair_panel, "gm_hair", true},
    {"hat_panel", &MS::hat_panel, "gm_hat", true},
    {"hijab_panel", &MS::hijab_panel, nullptr, false},
    {"lefthandbag_panel", &MS::lefthandbag_panel, "gm_lefthandbag", true},
    {"righthandbag_panel", &MS::righthandbag_panel, "gm_righthandbag", true},
    {"lens_panel", &MS::lens_panel, "gm_lens", true},
    {"jacket_panel", &MS::jacket_panel, "gm_jacket", true},
    {"lips_panel", &MS::lips_panel, "gm_lips", true},
    {"necklace_panel", &MS::necklace_panel, "gm_necklace", true},
    {"pants_panel", &MS::pants_panel, "gm_pants", true},
    {"scarf_panel", &MS::scarf_panel, "gm_scarf", true},
    {"shoes_panel", &MS::shoes_panel, "gm_shoes", true},
    {"shoulderleftbag_panel", &MS::shoulderleftbag_panel, "gm_shoulderleftbag", true},
    {"shoulderrightbag_panel", &MS::shoulderrightbag_panel, "gm_shoulderrightbag", true},
    {"skirt_panel", &MS::skirt_panel, "gm_skirt", true},
    {"skintone_panel", &MS::skintone_panel, "gm_skintone", false},
    {"socks_panel", &MS::socks_panel, "gm_socks", true},
    {"tights_panel", &MS::tights_panel, "gm_tights", true},
    {"tops_panel", &MS::tops_panel, "gm_top", true},
    {"tunic_panel", &MS::tunic_panel, "gm_tunic", true},
    {"background_panel", &MS::background_panel, nullptr, true},
};
}  // namespace

// The span points at static storage, so callers may keep it; its length follows the table.
std::span<const Category> categories() { return kCategories; }

}  // namespace studio
