// Tab groups, category panels, the zoom of the character and the click sounds.
#include <algorithm>
#include <array>
#include <string_view>

#include "closeup_layout.h"
#include "main_scene_script.h"
#include "names.h"

namespace studio {

namespace {

struct ZoomRow {
    std::vector<std::string_view> tabs;
    tw::Vec3 scale, position;
};

/// Where "Body" goes for each tab: tested in this order, a tab in no row leaves the zoom alone.
const std::array<ZoomRow, 5>& zoom_table() {
    static const std::array<ZoomRow, 5> rows{{
        {{"Lens_Panel_Button", "EyeLash_Panel_Button", "EyeBrow_Panel_Button", "Lips_Panel_Button",
          "Blushon_Panel_Button", "Glasses_Panel_Button", "Earings_Panel_Button", "Hat_Panel_Button",
          "Necklace_Panel_Button", "Hijab_Panel_Button"},
         {1.5f, 1.5f, 0}, {-0.04f, -9.85f, 0}},
        {{"Background_Panel_Button", "Skin_Tone_Panel_Button", "Bikni_Panel_Button", "Dress_Panel_Button",
          "Top_Panel_Button", "Skirt_Panel_Button", "Tunic_Panel_Button", "Coat_Panel_Button", "Jacket_Panel_Button",
          "Pants_Panel_Button", "Tights_Panel_Button", "Socks_Panel_Button", "Shoes_Panel_Button",
          "Scarf_Panel_Button", "Gloves_Panel_Button", "RightHandBag_Panel_Button", "LeftHandBag_Panel_Button",
          "ShoulderRightBag_Panel_Button", "ShoulderLeftBag_Panel_Button"},
         {0.37f, 0.37f, 0}, {0.04f, -0.399f, 0}},
        {{"BraceletLeft_Panel_Button"}, {1.5f, 1.5f, 0}, {2.2f, -2.19f, 0}},
        {{"BraceletRight_Panel_Button"}, {1.5f, 1.5f, 0}, {-2.49f, -2.19f, 0}},
        {{"Hair_Panel_Button"}, {1.3f, 1.3f, 0}, {-0.04f, -8.91f, 0}},
    }};
    return rows;
}

constexpr std::size_t kWholeFigure = 1;

void zoom(const ZoomRow& row) {
    tw::GameObject* body = tw::find("Body");
    if (!body) return tw::log("studio: no \"Body\" to zoom");
    tw::tweens().scale(*body, row.scale, 0.3f).ease(tw::Ease::Linear);
    tw::tweens().move_local(*body, row.position, 0.3f).ease(tw::Ease::Linear);
}

const ZoomRow* zoom_row_of(std::string_view tab) {
    for (const auto& row : zoom_table())
        if (std::find(row.tabs.begin(), row.tabs.end(), tab) != row.tabs.end()) return &row;
    return nullptr;
}

/// The tabs and items make room for what the zoom shows: columns beside the whole figure, bands in a close-up.
void lay_out(const tw::GameObject& controller, const ZoomRow& row, const std::string& tab) {
    auto* layout = controller.get<CloseUp_Layout>();
    if (!layout) return;
    if (&row == &zoom_table()[kWholeFigure])
        layout->whole_figure();
    else
        layout->close_up(tab);
}

void set_image(tw::GameObject& o, std::string_view sprite) {
    if (auto* image = o.get<tw::Image>()) image->sprite = tw::load_sprite(sprite);
}

constexpr std::string_view kChosen = "_Equiped";

/// Shows a button's chosen picture (its sprite name followed by "_Equiped", as on the tabs) or its plain one.
void mark_chosen(tw::GameObject& button, bool chosen) {
    auto* image = button.get<tw::Image>();
    if (!image || !image->sprite) return;
    std::string path = image->sprite->path;
    const bool is_chosen = path.ends_with(kChosen);
    if (is_chosen == chosen) return;
    if (chosen) path += kChosen;
    else path.resize(path.size() - kChosen.size());
    if (const tw::Sprite* sprite = tw::load_sprite(path)) image->sprite = sprite;
}

}  // namespace

void MainScene_Script::button_sound() {
    const int n = tw::Random::range(1, 8);
    tw::GameObject* o = tw::find("Button_Sound" + std::to_string(n));
    auto* source = o ? o->get<tw::AudioSource>() : nullptr;
    if (!source) return tw::log("studio: no click sound \"Button_Sound" + std::to_string(n) + "\"");
    source->play();
}

void MainScene_Script::all_panel_button() {
    button_sound();
    tw::GameObject* tapped = tw::input().selected();
    if (!tapped) return tw::log("studio: all_panel_button: no tapped tab");
    open_panel(tapped->name());
}

void MainScene_Script::open_panel(const std::string& tab, bool zooms) {
    for (tw::GameObject* panel : all_panels)
        if (panel) panel->set_active(false);
    for (tw::GameObject* group : {button1_panel, button2_panel, button3_panel}) {
        tw::GameObject* tabs = group ? group->child(0) : nullptr;
        if (!tabs) continue;
        for (const auto& t : tabs->children()) set_image(*t, "Pink_Button");
    }
    for (std::size_t k = 0; k < all_panels.size(); ++k) {
        tw::GameObject* panel = all_panels[k];
        if (!panel || panel->name() + "_Button" != tab) continue;
        panel->set_active(true);
        container = folder_of_tab(tab);
        if (k < all_panels_scrolls.size()) start_routine(AutoScroll(all_panels_scrolls[k], 0, 1, 1));
        // The tapped tab may sit in a group that is hidden (scene start), so look past the active ones.
        tw::GameObject* marked = tw::find(tab);
        if (!marked) marked = tw::SceneManager::main().find_any(tab);
        if (marked) set_image(*marked, "Pink_Button_Equiped");
        if (const int group = tab_group_of(tab); group >= 0) last_tab_[static_cast<std::size_t>(group)] = tab;
        if (const ZoomRow* row = zooms ? zoom_row_of(tab) : nullptr) {
            zoom(*row);
            lay_out(object(), *row, tab);
        }
    }
}

void MainScene_Script::mark_group(tw::GameObject* shown) {
    const tw::GameObject* groups[] = {button1_panel, button2_panel, button3_panel};
    for (std::size_t i = 0; i < group_buttons.size() && i < std::size(groups); ++i)
        if (group_buttons[i]) mark_chosen(*group_buttons[i], groups[i] == shown);
}

int MainScene_Script::tab_group_of(const std::string& tab) const {
    const tw::GameObject* groups[] = {button1_panel, button2_panel, button3_panel};
    for (int i = 0; i < 3; ++i) {
        const tw::GameObject* tabs = groups[i] ? groups[i]->child(0) : nullptr;
        if (!tabs) continue;
        for (const auto& t : tabs->children())
            if (t->name() == tab) return i;
    }
    return -1;
}

// The column beside her shows a category of the group in view: the one opened there last, else its first.
void MainScene_Script::show_group(tw::GameObject* shown) {
    button_sound();
    show_group_silently(shown);
    tw::GameObject* tabs = shown ? shown->child(0) : nullptr;
    const tw::GameObject* groups[] = {button1_panel, button2_panel, button3_panel};
    std::string tab;
    for (std::size_t i = 0; i < std::size(groups); ++i)
        if (shown && groups[i] == shown) tab = last_tab_[i];
    if (tab.empty() && tabs && tabs->child(0)) tab = tabs->child(0)->name();
    if (!tab.empty()) open_panel(tab, false);
    zoom(zoom_table()[kWholeFigure]);
    lay_out(object(), zoom_table()[kWholeFigure], "");
}

void MainScene_Script::character_btn() { show_group(button1_panel); }
void MainScene_Script::dress_btn() { show_group(button2_panel); }
void MainScene_Script::makeup_btn() { show_group(button3_panel); }

// The glide gives way to the player: once a finger or the wheel takes the list, it stops
// where it is, so a swipe right after opening a tab is not pulled back.
tw::Routine MainScene_Script::AutoScroll(tw::ScrollView* view, float from, float to, float seconds) {
    const unsigned player_moves = view ? view->player_moves() : 0;
    co_await tw::wait(0.5);
    tw::log("L");
    if (!view || seconds <= 0) {
        tw::log("studio: AutoScroll needs a scroll view and a duration");
        co_return;
    }
    float t = 0;
    do {
        if (view->player_moves() != player_moves) co_return;
        t += static_cast<float>(tw::clock().delta()) / seconds;
        view->set_vertical_position(from + (to - from) * std::clamp(t, 0.0f, 1.0f));
        co_await tw::next_frame();
    } while (t < 1);
}

}  // namespace studio
