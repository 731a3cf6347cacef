// The studio controller's public fields and button handlers, declared once.
#include "categories.h"
#include "main_scene_script.h"

namespace studio {

// Pairs each public name with a member pointer. A renamed member stops this from compiling, but a
// changed string does not, so keep the strings in step with whatever refers to them.
void MainScene_Script::describe(tw::TypeBuilder<MainScene_Script>& t) {
    using MS = MainScene_Script;
    // all_panels_scrolls runs parallel to all_panels, and group_buttons to the three groups above
    // it, so an entry added, removed or moved in one must be matched in the other.
    t.field("button1_panel", &MS::button1_panel, "character tab group; child 0 holds its tabs")
        .field("button2_panel", &MS::button2_panel, "dress tab group")
        .field("button3_panel", &MS::button3_panel, "make-up tab group")
        .field("group_buttons", &MS::group_buttons, "the buttons of the three tab groups, in the same order; the open one is marked")
        .field("all_panels", &MS::all_panels, "every category panel")
        .field("all_panels_scrolls", &MS::all_panels_scrolls, "the scroll view of each panel, same index");
    // The item arrays come from the category table, so a category added there gets its field here
    // with no edit. Its handler does not: that needs a line of its own in the list below.
    for (const Category& c : categories()) t.field(c.array, c.items, "the item buttons of one category, in panel order");
    // Entry 0 belongs to item 1, so item 7 reads entry 6. The handlers refuse an item whose number
    // lies past the end of its array, so each array must reach the highest item number of its
    // category; a hat needs an entry in both hat_pos and hat_scale.
    t.field("hat_pos", &MS::hat_pos, "local position of \"Hat\" per item number - 1")
        .field("hat_scale", &MS::hat_scale, "local scale of \"Hat\" per item number - 1")
        .field("leftshoulderbag_pos", &MS::leftshoulderbag_pos, "local position of \"Shoulder_Left_Bag\" per item")
        .field("rightshoulderbag_pos", &MS::rightshoulderbag_pos, "local position of \"Shoulder_Right_Bag\" per item")
        .field("tunic_pos", &MS::tunic_pos, "local position of \"Tunic\" per item")
        .field("coat_pos", &MS::coat_pos, "local position of \"Coat\" per item")
        .field("new_item_popup", &MS::new_item_popup, "the pop-up shown when a video opens an item")
        .field("new_unlock_items", &MS::new_unlock_items, "the pop-up's pictures, \"<pattern>_Unlock_Item\"");

    // The item handlers take no argument: they ask the input system which button was tapped, so
    // one handler serves every item of its category. A new item rule needs its method, its line
    // here and the same name in the rule's handler text, which log lines show.
    t.handler("all_panel_button", &MS::all_panel_button)
        .handler("character_btn", &MS::character_btn)
        .handler("dress_btn", &MS::dress_btn)
        .handler("makeup_btn", &MS::makeup_btn)
        .handler("button_sound", &MS::button_sound)
        .handler("background_btn", &MS::background_btn)
        .handler("dress_panel_btn", &MS::dress_panel_btn)
        .handler("blushon_panel_work", &MS::blushon_panel_work)
        .handler("eyebrow_panel_btn", &MS::eyebrow_panel_btn)
        .handler("bikini_panel_btn", &MS::bikini_panel_btn)
        .handler("hair_panel_btn", &MS::hair_panel_btn)
        .handler("lens_panel_btn", &MS::lens_panel_btn)
        .handler("eyelash_panel_btn", &MS::eyelash_panel_btn)
        .handler("lips_panel_work", &MS::lips_panel_work)
        .handler("glasses_panel_btn", &MS::glasses_panel_btn)
        .handler("earings_panel_btn", &MS::earings_panel_btn)
        .handler("tops_panel_btn", &MS::tops_panel_btn)
        .handler("skirt_panel_btn", &MS::skirt_panel_btn)
        .handler("tunic_panel_btn", &MS::tunic_panel_btn)
        .handler("jacket_panel_btn", &MS::jacket_panel_btn)
        .handler("pant_panel_btn", &MS::pant_panel_btn)
        .handler("tights_panel_btn", &MS::tights_panel_btn)
        .handler("socks_panel_btn", &MS::socks_panel_btn)
        .handler("shoes_panel_btn", &MS::shoes_panel_btn)
        .handler("necklace_panel_btn", &MS::necklace_panel_btn)
        .handler("scarf_panel_btn", &MS::scarf_panel_btn)
        .handler("gloves_panel_btn", &MS::gloves_panel_btn)
        .handler("bracelet_right_panel_btn", &MS::bracelet_right_panel_btn)
        .handler("bracelet_left_panel_btn", &MS::bracelet_left_panel_btn)
        .handler("right_hand_bag_panel_btn", &MS::right_hand_bag_panel_btn)
        .handler("left_hand_bag_panel_btn", &MS::left_hand_bag_panel_btn)
        .handler("shoulder_bag_right_panel_btn", &MS::shoulder_bag_right_panel_btn)
        .handler("shoulder_bag_left_panel_btn", &MS::shoulder_bag_left_panel_btn)
        .handler("hijab_panel_btn", &MS::hijab_panel_btn)
        .handler("coat_panel_btn", &MS::coat_panel_btn)
        .handler("skin_tone_panel_btn", &MS::skin_tone_panel_btn)
        .handler("hat_panel_btn", &MS::hat_panel_btn)
        .handler("ShowRewardedVideo", &MS::ShowRewardedVideo)
        .handler("gotit_btn", &MS::gotit_btn)
        .handler("ShowRewardedVideo2", &MS::ShowRewardedVideo2)
        .handler("next", &MS::next)
        .handler("home", &MS::home)
        .handler("dice_btn", &MS::dice_btn);
}

}  // namespace studio
