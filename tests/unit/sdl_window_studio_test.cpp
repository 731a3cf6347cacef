// The studio's exits, its camera and its dice in the game's own window, fed
// real SDL mouse and finger events through the window's event pump.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/api.h"
#include "platform/app/photo.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "sdl_window_fixture.h"
#include "shell/game_manager.h"
#include "studio/main_scene_script.h"

namespace {

namespace fs = std::filesystem;

// Fixture that loads scene 3 in a real window with the photo folder redirected to a private
// temporary directory. Tests find a control by object name, turn its picture's centre into a
// canvas point and send mouse or finger events there, then read the outcome from the scene
// objects, the GameManager and the files on disk.
class SdlWindowStudio : public testing_window::SdlWindowTest {
protected:
    void SetUp() override {
        if (!art_baked()) GTEST_SKIP() << "the art is not baked";
        // The process id keeps test processes that run side by side out of each other's folders;
        // remove_all then clears what an earlier process with the same id may have left.
        pictures_ = fs::temp_directory_path() / ("twirl-pictures-" + std::to_string(::getpid()));
        fs::remove_all(pictures_);
        // The config folder has to exist before point_pictures_at() writes into it, because an
        // ofstream creates files but not folders. The Pictures folder itself is not made here.
        fs::create_directories(pictures_ / "config");
        point_pictures_at(pictures_ / "Pictures");
        ASSERT_TRUE(open_window("studio"));
        tw::Photos::main().forget();
        tw::SceneManager::main().load(3);
        frames(100);
    }
    // GoogleTest calls this after a skipped SetUp too; pictures_ is then still empty and
    // remove_all finds nothing to delete.
    void TearDown() override {
        SdlWindowTest::TearDown();
        unsetenv("XDG_CONFIG_HOME");
        fs::remove_all(pictures_);
    }
    // Can be called again in the middle of a test: opening the ofstream truncates the file, so the
    // new folder replaces the old entry. The temporary stream closes at the end of its statement,
    // so the entry is written out before the variable is set.
    void point_pictures_at(const fs::path& folder) {
        std::ofstream(pictures_ / "config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"" << folder.string() << "\"\n";
        setenv("XDG_CONFIG_HOME", (pictures_ / "config").c_str(), 1);
    }
    static tw::Vec2 canvas_of(const std::string& name) {
        tw::GameObject* o = tw::find(name);
        EXPECT_NE(o, nullptr) << name;
        // EXPECT_NE records the failure but does not stop the helper, so a missing object has to
        // return here before it is dereferenced.
        if (!o) return {};
        const tw::Rect r = o->get<tw::Image>()->world_rect();
        return tw::View::world_to_screen({r.center.x, r.center.y, 0});
    }
    // The press and the release fall in separate frames, so the button is seen held for one frame
    // before it is let go.
    void click(const std::string& name) {
        const tw::Vec2 at = canvas_of(name);
        mouse_motion(at);
        mouse_button(SDL_MOUSEBUTTONDOWN, at);
        frames(1);
        mouse_button(SDL_MOUSEBUTTONUP, at);
        frames(1);
    }
    void touch(const std::string& name) {
        const tw::Vec2 at = canvas_of(name);
        finger(SDL_FINGERDOWN, 5, at);
        frames(1);
        finger(SDL_FINGERUP, 5, at);
        frames(1);
    }
    static studio::MainScene_Script* studio() {
        tw::GameObject* o = tw::find("MainScene");
        return o ? o->get<studio::MainScene_Script>() : nullptr;
    }
    // A slot that is missing or has no SpriteRenderer counts as not shown.
    static bool shown(const std::string& slot) {
        tw::GameObject* o = tw::find(slot);
        auto* r = o ? o->get<tw::SpriteRenderer>() : nullptr;
        return r && r->enabled;
    }
    /// Width and height from a PNG's header, or 0 x 0 when it is none.
    static std::pair<int, int> png_size(const fs::path& file) {
        // The first 24 bytes are enough: an 8-byte signature, the IHDR chunk's length and type,
        // then the width at byte 16 and the height at byte 20. A shorter file makes the read fail
        // and gives 0 x 0.
        std::ifstream in(file, std::ios::binary);
        unsigned char head[24] = {};
        in.read(reinterpret_cast<char*>(head), sizeof head);
        if (!in || head[1] != 'P' || head[12] != 'I') return {0, 0};
        // PNG numbers are big-endian: 1920 is stored as 0, 0, 7, 128, and 7 * 256 + 128 = 1920.
        // The bytes must be unsigned, or 128 could turn negative and spoil the result.
        const auto be = [&](int at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
        return {be(16), be(20)};
    }

    fs::path pictures_;
};

TEST_F(SdlWindowStudio, a_click_on_next_leaves_for_the_contest_from_every_kind_of_close_up) {
    const std::pair<const char*, const char*> close_ups[] = {{"Makeup_Button", "Hat_Panel_Button"},
                                                             {"Makeup_Button", "Lips_Panel_Button"},
                                                             {"Makeup_Button", "Necklace_Panel_Button"},
                                                             {"Makeup_Button", "BraceletLeft_Panel_Button"},
                                                             {"Character_Button", "Hair_Panel_Button"}};
    for (const auto& [group, tab] : close_ups) {
        SCOPED_TRACE(tab);
        // The click on Next at the end of each pass leaves for scene 2, so the next close-up needs
        // the studio loaded afresh.
        tw::SceneManager::main().load(3);
        frames(100);
        click(group);
        click(tab);
        frames(60);
        // Cleared so that "match" can only come from this pass's click and not from the pass
        // before.
        shell::GameManager::Instance().scene_name = std::nullopt;
        click("Next_Button");
        EXPECT_EQ(shell::GameManager::Instance().scene_name, "match");
        EXPECT_EQ(tw::SceneManager::main().current_index(), 2);
    }
}

TEST_F(SdlWindowStudio, a_tapped_camera_saves_the_canvas_sized_picture_and_a_failed_save_says_so_and_keeps_the_first) {
    touch("Photo_Button");
    frames(5);
    const fs::path first = tw::Photos::main().last();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.parent_path(), pictures_ / "Pictures" / "Twirl & Squish");
    EXPECT_GT(fs::file_size(first), 1000u);
    EXPECT_EQ(png_size(first), std::make_pair(1080, 1920));
    EXPECT_TRUE(tw::find("Photo_Thumbnail"));
    // The size is kept to show, after the failed save and again after the second photo, that the
    // first file was left alone.
    const auto bytes = fs::file_size(first);

    // A pictures folder that cannot be made: a plain file stands where its parent should be.
    std::ofstream(pictures_ / "blocked") << "not a folder";
    point_pictures_at(pictures_ / "blocked" / "Pictures");
    frames(200);
    touch("Photo_Button");
    frames(5);
    tw::GameObject* line = tw::find("Photo_Message_Line");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->get<tw::Text>()->text, "The photo could not be saved");
    // A failed save must leave last() on the last photo that did succeed.
    EXPECT_EQ(tw::Photos::main().last(), first.string());
    EXPECT_EQ(fs::file_size(first), bytes);
    EXPECT_EQ(tw::SceneManager::main().current_index(), 3);

    // A second photo never writes over the first.
    point_pictures_at(pictures_ / "Pictures");
    click("Photo_Button");
    frames(5);
    EXPECT_NE(tw::Photos::main().last(), first.string());
    EXPECT_EQ(fs::file_size(first), bytes);
}

// The layering rules as the design gives them: putting on the slot on the left hides each slot on the right.
const std::map<std::string, std::vector<std::string>> kHides = {
    {"Dress", {"Muslim_Dress", "Top", "Skirt", "Tunic", "Pants", "Coat", "Jacket"}},
    {"Top", {"Muslim_Dress", "Tunic", "Dress", "Coat", "Jacket"}},
    {"Skirt", {"Dress", "Pants"}},
    {"Tunic", {"Dress", "Pants", "Skirt", "Coat", "Jacket", "Top"}},
    {"Pants", {"Dress", "Skirt", "Tunic"}},
    {"Jacket", {"Coat"}},
    {"Coat", {"Jacket"}},
    {"Tights", {"Socks"}},
    {"Socks", {"Tights"}},
    {"Necklace", {"Scarf"}},
    {"Scarf", {"Dress", "Skirt", "Coat", "Jacket", "Top", "Tunic", "Necklace"}},
    {"Gloves", {"Bracelet_Right", "Bracelet_Left"}},
    {"Bracelet_Right", {"Gloves"}},
    {"Bracelet_Left", {"Gloves"}},
    {"Hair", {"Hijab"}},
    {"Hijab", {"Hat", "Hair"}},
    {"Hat", {"Hijab"}},
};

TEST_F(SdlWindowStudio, ten_tapped_dice_and_a_thousand_more_looks_keep_every_layering_rule_and_only_open_items) {
    for (int i = 0; i < 10; ++i) touch("Dice_Button");
    // Checked before the loop below calls dice_btn() directly, since those calls could hide taps
    // that never reached the button.
    EXPECT_TRUE(shell::GameManager::Instance().skin_color.has_value()) << "the dice never dressed her";
    studio::MainScene_Script* s = studio();
    ASSERT_NE(s, nullptr);
    // What a locked item would put on: its sprite name, from its icon.
    std::set<std::string> locked;
    // These four panels match the four slots checked for locked items in each look.
    for (const studio::Objects* items : {&s->dress_panel, &s->hat_panel, &s->tops_panel, &s->hair_panel})
        for (tw::GameObject* item : *items)
            if (!item->get<tw::Button>()->interactable)
                locked.insert(item->child(0)->get<tw::Image>()->sprite->name);
    // With an empty set the lock check below would pass without testing anything.
    ASSERT_FALSE(locked.empty());
    std::set<std::string> seen;
    for (int look = 0; look < 1000; ++look) {
        // Called directly with no frames in between, so the slots must be right as soon as
        // dice_btn() returns.
        s->dice_btn();
        for (const auto& [slot, hidden] : kHides) {
            // A rule is tested only from the side that lists it, which still catches the pair:
            // with Scarf and Dress both on, the Dress row says nothing of Scarf, but the Scarf row
            // fails on Dress.
            if (!shown(slot)) continue;
            seen.insert(slot);
            for (const std::string& other : hidden)
                EXPECT_FALSE(shown(other)) << "look " << look << ": " << slot << " shows over " << other;
        }
        // The Hair and Hijab rows forbid both at once; this forbids neither, so each look has
        // exactly one.
        EXPECT_TRUE(shown("Hair") || shown("Hijab")) << "look " << look;
        for (const char* slot : {"Dress", "Hat", "Top", "Hair"}) {
            if (!shown(slot)) continue;
            const std::string sprite = tw::find(slot)->get<tw::SpriteRenderer>()->sprite->name;
            // The set holds icon names while the slot holds the worn sprite's name, and icons may
            // end in either "_icon" or "-icon", so both spellings are looked up.
            EXPECT_FALSE(locked.contains(sprite + "_icon") || locked.contains(sprite + "-icon"))
                << "look " << look << ": " << sprite << " is locked";
        }
    }
    // Every rule was put to the test by some look.
    for (const auto& [slot, hidden] : kHides) EXPECT_TRUE(seen.contains(slot)) << slot << " never showed";
}

}  // namespace
