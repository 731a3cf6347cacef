// The dress-up studio's controller: tab groups and category panels, the item
// handlers that dress the character, locks and rewarded videos, the coin bar,
// the video-for-coins button and the hand-off to the contest.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/api.h"
#include "shell/game_manager.h"

namespace studio {

using shell::MaybeName;
using Objects = std::vector<tw::GameObject*>;
using Vectors = std::vector<tw::Vec2>;

struct ItemRule;

class MainScene_Script : public tw::Component {
public:
    // --- filled by the scene ---
    tw::GameObject* button1_panel = nullptr;  ///< character tab group; its child 0 holds the tabs
    tw::GameObject* button2_panel = nullptr;  ///< dress tab group
    tw::GameObject* button3_panel = nullptr;  ///< make-up tab group
    Objects group_buttons;                    ///< the buttons of the three groups; the open group's is marked
    Objects all_panels;                       ///< every category panel
    std::vector<tw::ScrollView*> all_panels_scrolls;  ///< the scroll view of each panel, same index

    // The item buttons of each category, in panel order (the bikini category has none).
    Objects dress_panel, coat_panel, blushon_panel, braceletright_panel, braceletleft_panel, eyebrow_panel,
        earings_panel, eyelash_panel, glasses_panel, gloves_panel, hair_panel, hat_panel, hijab_panel,
        lefthandbag_panel, righthandbag_panel, lens_panel, jacket_panel, lips_panel, necklace_panel, pants_panel,
        scarf_panel, shoes_panel, shoulderleftbag_panel, shoulderrightbag_panel, skirt_panel, skintone_panel,
        socks_panel, tights_panel, tops_panel, tunic_panel, background_panel;

    // Per item number - 1: where the slot goes (and for hats how large it is).
    Vectors hat_pos, hat_scale, leftshoulderbag_pos, rightshoulderbag_pos, tunic_pos, coat_pos;

    tw::GameObject* new_item_popup = nullptr;  ///< shown when an item is opened by a video
    Objects new_unlock_items;                  ///< the pop-up's pictures, "<pattern>_Unlock_Item"

    // --- set by the code ---
    // The worn item of each removable category: the sprite name its handler put into the slot, or null.
    MaybeName hair_save, blushon_save, glasses_save, earing_save, dress_save, top_save, skirt_save, tunic_save,
        coat_save, jacket_save, pant_save, tight_save, socks_save, shoes_save, hat_save, necklace_save, scarf_save,
        gloves_Save, bracelet_left_save, bracelet_right_save, right_bag_save, left_bag_save, right_shoulder_save,
        left_shoulder_save, hijab_save;
    std::string container;           ///< resource folder of the panel opened last; empty before the first tab
    MaybeName c, d;                  ///< extra name parts of the pop-up picture being chosen
    tw::GameObject* obj12 = nullptr; ///< the video badge tapped last

    void start() override;

    // Panels and navigation.
    void all_panel_button();
    void character_btn();
    void dress_btn();
    void makeup_btn();
    void button_sound();
    /// Scrolls the opened list from `from` to `to` (0 = bottom, 1 = top) after half a second.
    tw::Routine AutoScroll(tw::ScrollView* view, float from, float to, float seconds);

    // Item handlers, in the order of the design.
    void background_btn();
    void dress_panel_btn();
    void blushon_panel_work();
    void eyebrow_panel_btn();
    void bikini_panel_btn();
    void hair_panel_btn();
    void lens_panel_btn();
    void eyelash_panel_btn();
    void lips_panel_work();
    void glasses_panel_btn();
    void earings_panel_btn();
    void tops_panel_btn();
    void skirt_panel_btn();
    void tunic_panel_btn();
    void jacket_panel_btn();
    void pant_panel_btn();
    void tights_panel_btn();
    void socks_panel_btn();
    void shoes_panel_btn();
    void necklace_panel_btn();
    void scarf_panel_btn();
    void gloves_panel_btn();
    void bracelet_right_panel_btn();
    void bracelet_left_panel_btn();
    void right_hand_bag_panel_btn();
    void left_hand_bag_panel_btn();
    void shoulder_bag_right_panel_btn();
    void shoulder_bag_left_panel_btn();
    void hijab_panel_btn();
    void coat_panel_btn();
    void skin_tone_panel_btn();
    void hat_panel_btn();

    // Locks, rewarded videos and coins.
    void ShowRewardedVideo();
    void CompleteMethod(bool completed, const std::string& advertiser);
    tw::Routine unlock_item(std::string name, std::string name2);
    void gotit_btn();
    tw::Routine wait1();
    tw::Routine video_wait();
    void ShowRewardedVideo2();
    void CompleteMethod12(bool completed, const std::string& advertiser);

    // Exits.
    void next();
    void home();

    /// The surprise outfit: dresses her at random from the open items, as taps would.
    void dice_btn();
    /// Puts on one item as its tap would, whatever panel is open (a worn item stays on); false when it cannot.
    bool put_on_item(tw::GameObject& button);

    static void describe(tw::TypeBuilder<MainScene_Script>& t);

private:
    /// Steps 2 to 5 of a tab tap, for the tab named `tab` (also used at scene start).
    void open_panel(const std::string& tab, bool zooms = true);
    /// The index (0 to 2) of the tab group that holds the tab, or -1.
    int tab_group_of(const std::string& tab) const;
    /// Shows one tab group and hides the other two; the group buttons add a click and a zoom.
    void show_group(tw::GameObject* shown);
    void show_group_silently(tw::GameObject* shown);
    void mark_group(tw::GameObject* shown);
    void reopen_saved_items();
    void wear(const ItemRule& rule);
    bool put_on(const ItemRule& rule, tw::GameObject& button, const std::string& icon, const std::string& folder,
                bool tap_takes_off);
    bool put_on_eyelashes(tw::GameObject& button, const std::string& icon, const std::string& folder);
    bool put_on_skin(tw::GameObject& button, const std::string& icon, const std::string& folder);
    /// Every removable item off, every button of its panel plain.
    void take_off_everything();
    void show_coins(int coins);
    /// Wraps a callback so that it does nothing once this controller is gone.
    template <class F> auto while_alive(F f);

    std::array<std::string, 3> last_tab_;  ///< per tab group (character, dress, make-up), the tab opened there last
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace studio
