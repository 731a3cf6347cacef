// The wardrobe catalogue (data/catalogue.json) and the studio scene built from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "platform/api.h"
#include "platform/scenefile/loader.h"
#include "shell/game_manager.h"
#include "studio/handoff.h"
#include "studio/main_scene_script.h"
#include "studio/names.h"
#include "studio/wardrobe_generator.h"
#include "platform/ui/text.h"

namespace {

using nlohmann::json;

// Parsed on the first call and kept in a function-local static, so the tests share one const
// document and references into it stay valid until the program ends; row() depends on that. If
// reading throws, the static stays unset and the next call tries again.
const json& catalogue() {
    static const json doc = studio::read_catalogue(TWIRL_GAME_DATA);
    return doc;
}

// Throws on an unknown key instead of returning null, so a misspelt category fails with its name
// and can't pass for a row without locks.
const json& row(const std::string& key) {
    for (const auto& r : catalogue()["categories"])
        if (r["key"] == key) return r;
    throw std::runtime_error("no category " + key);
}

// True if item number n stands in the row's list. The contains check has to come first: operator[]
// on a const json with an absent key is undefined behaviour, and a category without locks has no
// such list at all.
bool in(const json& r, const char* list, int n) {
    if (!r.contains(list)) return false;
    for (const auto& v : r[list])
        if (v == n) return true;
    return false;
}

TEST(StudioCatalogue, has_32_categories_of_6_or_more_items_and_over_300_in_all) {
    const auto& rows = catalogue()["categories"];
    EXPECT_EQ(rows.size(), 32u);
    int total = 0;
    for (const auto& r : rows) {
        EXPECT_GE(r["count"].get<int>(), 6) << r["key"];
        total += r["count"].get<int>();
    }
    // A bound of its own: 32 categories of the minimum 6 items would come to only 192.
    EXPECT_GE(total, 300);
}

// Joins three sources by name: a hand-off pair gives an array and a list, the catalogue row with
// that array gives the item count, and GameManager gives the list whose size must cover it.
TEST(StudioCatalogue, no_panel_is_longer_than_the_hand_off_list_it_fills) {
    auto& gm = shell::GameManager::Instance();
    int checked = 0;
    for (const auto& pair : studio::hand_offs()) {
        const json* r = nullptr;
        for (const auto& c : catalogue()["categories"])
            if (c.value("array", "") == pair.array) r = &c;
        // Both lookups are ASSERTs because the size comparison below dereferences their results.
        ASSERT_NE(r, nullptr) << pair.array;
        ASSERT_NE(gm.list_field(pair.list), nullptr) << pair.list;
        EXPECT_LE(r->at("count").get<std::size_t>(), gm.list_field(pair.list)->size()) << pair.array;
        ++checked;
    }
    // Keeps the test from passing on an empty or shortened table of pairs, where the loop would
    // check little or nothing.
    EXPECT_EQ(checked, 29);
}

TEST(StudioCatalogue, the_items_the_tests_name_carry_the_locks_they_expect) {
    EXPECT_TRUE(in(row("dress"), "video", 12));
    EXPECT_TRUE(in(row("hair"), "video", 5));
    EXPECT_TRUE(in(row("braceletleft"), "video", 2));
    EXPECT_TRUE(in(row("dress"), "coin", 6));
    // Only the first pair spells out its type; the list's element type is deduced from it and the
    // shorter braces convert to it. An item counts as open only if it is in neither the video nor
    // the coin list.
    for (auto [key, n] : {std::pair{"top", 7}, {"tunic", 3}, {"hat", 1}})
        EXPECT_FALSE(in(row(key), "video", n) || in(row(key), "coin", n)) << key << n;
    // Their unlocks would not be reloaded at the next visit, so they have no locks at all.
    for (const char* key : {"bikini", "hijab", "skintone"})
        EXPECT_FALSE(row(key).contains("video") || row(key).contains("coin")) << key;
}

TEST(StudioCatalogue, items_one_to_three_are_open_except_the_video_badged_left_bracelet_2) {
    for (const auto& r : catalogue()["categories"])
        for (int n = 1; n <= 3; ++n) {
            // Skipped here, not checked; the lock test above requires this item to be in the video
            // list.
            if (r["key"] == "braceletleft" && n == 2) continue;
            EXPECT_FALSE(in(r, "video", n) || in(r, "coin", n)) << r["key"] << n;
        }
}

TEST(StudioCatalogue, every_icon_name_yields_its_sprite_and_item_number_by_the_studio_rules) {
    // Zero-based index of the underscore-separated part that holds the item number: "Tunic_3-icon"
    // has it in part 1, "Bag_Right_3-icon" in part 2. Categories not listed here get no number
    // check.
    const std::map<std::string, int> number_part{{"tunic", 1}, {"coat", 1}, {"hat", 1},
                                                 {"shoulderrightbag", 2}, {"shoulderleftbag", 2}};
    for (const auto& r : catalogue()["categories"]) {
        const std::string key = r["key"];
        for (int n = 1; n <= r["count"].get<int>(); ++n) {
            const std::string icon = studio::icon_of(r, n);
            // Dress icons end in "_icon" with an underscore, the others checked here in "-icon",
            // so each kind has its own function for getting the sprite name. Eyelash icons are
            // held to neither ending.
            if (key == "dress") {
                EXPECT_EQ(studio::dress_sprite(icon), "D_" + std::to_string(n));
                EXPECT_EQ(icon, "D_" + std::to_string(n) + "_icon");
            } else if (key != "eyelash") {
                EXPECT_EQ(icon.substr(icon.size() - 5), "-icon") << icon;
                EXPECT_FALSE(studio::dash_sprite(icon).empty()) << icon;
            }
            if (auto it = number_part.find(key); it != number_part.end()) {
                EXPECT_EQ(studio::item_number(icon, it->second), n) << icon;
            }
            // The name parts are read by position: "bracelet_left_2-icon" gives "left" as its
            // second part, and "in_a_b_3-icon" gives "a" and "b" as its second and third. Fewer
            // parts would leave nothing to read there.
            if (icon.rfind("bracelet", 0) == 0) {
                EXPECT_GE(studio::split(icon, "_").size(), 2u) << icon;
            }
            if (icon.rfind("in_", 0) == 0) {
                EXPECT_GE(studio::split(icon, "_").size(), 3u) << icon;
            }
        }
    }
}

// Folder and number are joined with no separator, as in "Dress12", so a folder ending in a digit
// could clash with another: "X1" with 1 and "X" with 11 both give "X11". insert().second is false
// for a name already seen.
TEST(StudioCatalogue, item_names_are_unique_and_clash_with_no_other_settings_key) {
    std::set<std::string> names;
    const std::set<std::string> other_keys{"accept", "Coins", "level", "userwin", "userwin2", "rate_done", "count"};
    for (const auto& r : catalogue()["categories"])
        for (int n = 1; n <= r["count"].get<int>(); ++n) {
            const std::string name = r["folder"].get<std::string>() + std::to_string(n);
            EXPECT_TRUE(names.insert(name).second) << name;
            EXPECT_FALSE(other_keys.count(name)) << name;
        }
}

// --- the scene the generator makes from the catalogue ---

class StudioScene : public ::testing::Test {
protected:
    // Builds the scene once for the whole suite, so its tests must only read it: a change made in
    // one would show in the next. release() hands ownership to the raw pointer, which
    // TearDownTestSuite deletes.
    static void SetUpTestSuite() {
        tw::Log::set_echo(false);
        tw::SceneLoader::main().set_data_dir(TWIRL_GAME_DATA);
        const auto file = std::filesystem::path(TWIRL_GAME_DATA) / "scenes" / "studio.json";
        scene_ = tw::SceneLoader::main().build_file(file, 3, "Studio").release();
    }
    static void TearDownTestSuite() {
        delete scene_;
        scene_ = nullptr;
    }
    // Returns the first match in walk order, or null. The walk isn't cut short, so the !found test
    // keeps later matches from replacing the first. Names that repeat, such as "Badge", have to be
    // reached through their item instead.
    static tw::GameObject* object(const std::string& name) {
        tw::GameObject* found = nullptr;
        for (auto& root : scene_->roots())
            tw::walk(*root, [&](tw::GameObject& o) {
                if (!found && o.name() == name) found = &o;
            });
        return found;
    }
    static studio::MainScene_Script& controller() { return *object("MainScene")->get<studio::MainScene_Script>(); }
    static tw::Scene* scene_;
};
tw::Scene* StudioScene::scene_ = nullptr;

// The catalogue knows each array only as a string, so the field is looked up in the component
// registry and printed. Each entry prints with one '@', which makes the number of '@' the length
// of the array.
TEST_F(StudioScene, every_item_array_lists_its_panel_s_buttons_named_folder_and_number) {
    auto& script = controller();
    for (const auto& r : catalogue()["categories"]) {
        if (!r.contains("array")) continue;
        const auto* field = tw::ComponentRegistry::main().of<studio::MainScene_Script>()->field(r["array"].get<std::string>());
        ASSERT_NE(field, nullptr) << r["array"];
        const std::string shown = field->show(script);  // "@Dress1, @Dress2, …"
        EXPECT_EQ(std::count(shown.begin(), shown.end(), '@'), r["count"].get<int>()) << r["array"];
    }
    // The size is asserted before indexing. Indexes start at 0 and item numbers at 1, so entry 11
    // is "Dress12".
    ASSERT_EQ(script.dress_panel.size(), 22u);
    EXPECT_EQ(script.dress_panel[11]->name(), "Dress12");
    EXPECT_EQ(script.shoulderrightbag_panel[2]->name(), "ShoulderRightBag3");
    EXPECT_EQ(script.skintone_panel[2]->parent()->parent()->name(), "Skin_Tone_Panel");
}

// The two arrays are parallel: entry k of the scroll views must sit on the very object that is
// entry k of the panels. Tabs are tied to panels by name alone, the panel's name plus "_Button".
TEST_F(StudioScene, panels_line_up_with_their_scroll_views_and_their_tabs) {
    auto& script = controller();
    ASSERT_EQ(script.all_panels.size(), 32u);
    ASSERT_EQ(script.all_panels_scrolls.size(), 32u);
    std::set<std::string> tabs;
    for (tw::GameObject* group : {script.button1_panel, script.button2_panel, script.button3_panel})
        for (const auto& tab : group->child(0)->children()) tabs.insert(tab->name());
    for (std::size_t k = 0; k < 32; ++k) {
        EXPECT_EQ(&script.all_panels_scrolls[k]->object(), script.all_panels[k]);
        EXPECT_TRUE(tabs.count(script.all_panels[k]->name() + "_Button")) << script.all_panels[k]->name();
    }
    // The three groups hold 5 + 16 + 11 = 32 tabs, so 32 distinct names also means that no tab
    // name occurs twice.
    EXPECT_EQ(tabs.size(), 32u);
    EXPECT_EQ(script.button1_panel->child(0)->child_count(), 5);
    EXPECT_EQ(script.button2_panel->child(0)->child_count(), 16);
    EXPECT_EQ(script.button3_panel->child(0)->child_count(), 11);
}

TEST_F(StudioScene, locked_items_carry_a_badge_and_a_disabled_button) {
    struct Case {
        const char* item;
        const char* badge_sprite;
    };
    for (auto c : {Case{"Dress12", "Video_Badge"}, Case{"Dress6", "button-coin"}, Case{"BraceletLeft2", "Video_Badge"}}) {
        tw::GameObject* item = object(c.item);
        ASSERT_NE(item, nullptr) << c.item;
        // Child 0 is the icon and child 1 the badge, so the count is asserted before child(1) is
        // used. An open item such as Top7 has the icon alone.
        ASSERT_EQ(item->child_count(), 2) << c.item;
        EXPECT_EQ(item->child(1)->name(), "Badge");
        EXPECT_FALSE(item->get<tw::Button>()->interactable) << c.item;
        EXPECT_FALSE(studio::item_is_open(*item)) << c.item;
        // Without baked art the badge sprite is missing; the scene still names it.
        const tw::Sprite* s = item->child(1)->get<tw::Image>()->sprite;
        if (s) {
            EXPECT_EQ(s->name, c.badge_sprite);
        }
    }
    EXPECT_EQ(object("Dress6")->child(1)->child(0)->get<tw::Text>()->text, "50");
    EXPECT_TRUE(object("Dress12")->child(1)->get<tw::Button>()->on_click.targets.size() == 1);
    EXPECT_EQ(object("Top7")->child_count(), 1);
    EXPECT_TRUE(object("Top7")->get<tw::Button>()->interactable);
}

// The tables are indexed by item number minus one, and the tunic handler refuses an item whose
// entry is missing. Adding an item to one of these panels therefore means adding its entry too.
TEST_F(StudioScene, position_arrays_have_one_entry_per_item_and_hats_start_at_full_size) {
    auto& script = controller();
    EXPECT_EQ(script.tunic_pos.size(), script.tunic_panel.size());
    EXPECT_EQ(script.coat_pos.size(), script.coat_panel.size());
    EXPECT_EQ(script.hat_pos.size(), script.hat_panel.size());
    EXPECT_EQ(script.hat_scale.size(), script.hat_panel.size());
    EXPECT_EQ(script.rightshoulderbag_pos.size(), script.shoulderrightbag_panel.size());
    EXPECT_EQ(script.leftshoulderbag_pos.size(), script.shoulderleftbag_panel.size());
    for (auto s : script.hat_scale) EXPECT_EQ(s, (tw::Vec2{1, 1}));
}

TEST_F(StudioScene, the_pop_up_has_one_picture_for_each_name_a_video_item_selects) {
    auto& script = controller();
    std::set<std::string> pictures;
    for (tw::GameObject* p : script.new_unlock_items) pictures.insert(p->name());
    // A set drops duplicates, so equal sizes prove the picture names distinct.
    EXPECT_EQ(pictures.size(), script.new_unlock_items.size());
    // Categories without a "video" list yield an empty array and are passed over. Several items
    // may share a picture: "D_12_icon" leads to "D_Unlock_Item", with the dress number dropped.
    for (const auto& r : catalogue()["categories"])
        for (const auto& n : r.value("video", json::array()))
            EXPECT_TRUE(pictures.count(studio::unlock_picture_name(studio::icon_of(r, n.get<int>())))) << r["key"] << n;
    for (const char* name : {"D_Unlock_Item", "Hair5-icon_Unlock_Item", "bracelet_left_Unlock_Item"})
        EXPECT_TRUE(pictures.count(name)) << name;
}

TEST(StudioNames, tab_names_icon_names_and_badges_follow_the_studio_rules) {
    EXPECT_EQ(studio::folder_of_tab("ShoulderLeftBag_Panel_Button"), "ShoulderLeftBag");
    EXPECT_EQ(studio::folder_of_tab("Skin_Tone_Panel_Button"), "Skin");
    EXPECT_EQ(studio::dash_sprite("Top7-icon"), "Top7");
    EXPECT_EQ(studio::dress_sprite("D_4_icon"), "D_4");
    EXPECT_EQ(studio::item_number("Tunic_3-icon", 1), 3);
    EXPECT_EQ(studio::item_number("Bag_Right_3-icon", 2), 3);
    // A part that isn't a number gives nullopt, not 0, so a caller can tell a bad name from an
    // item number.
    EXPECT_EQ(studio::item_number("Hat_x-icon", 1), std::nullopt);
    EXPECT_EQ(studio::unlock_picture_name("bracelet_left_2-icon"), "bracelet_left_Unlock_Item");
    EXPECT_EQ(studio::unlock_picture_name("Hair5-icon"), "Hair5-icon_Unlock_Item");
    EXPECT_EQ(studio::unlock_picture_name("in_a_b_c"), "in_a_b_Unlock_Item");
    EXPECT_EQ(studio::unlock_picture_name("D_12_icon"), "D_Unlock_Item");

    tw::GameObject item("Dress1");
    EXPECT_TRUE(studio::item_is_open(item));  // no badge at all
    item.add_child("Icon");
    auto& badge = tw::add_component<tw::Image>(item.add_child("Badge"));
    // Openness is read from the badge's alpha: half transparent still counts as locked, and only 0
    // opens the item. The 0 case must stay last, because the check after the loop relies on the
    // badge being clear.
    for (auto [alpha, open] : {std::pair{1.0f, false}, {0.5f, false}, {0.0f, true}}) {
        badge.color = {1, 1, 1, alpha};
        EXPECT_EQ(studio::item_is_open(item), open) << alpha;
    }
    item.child(1)->set_active(false);
    EXPECT_TRUE(studio::item_is_open(item));  // painted clear, active or not
}

}  // namespace
