// The studio controller on a small hand-built stage: the list scroll, the
// video-for-coins cycle over many starts, item positions, and handlers whose
// preconditions fail.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "fixture.h"
#include "platform/api.h"
#include "shell/game_manager.h"
#include "studio/main_scene_script.h"

namespace {

using studio::MainScene_Script;

/// Writes the header of a PNG (all the engine reads of it) so that a sprite exists at `path`.
void write_png(const std::filesystem::path& root, const std::string& path) {
    // Paths such as "Tunic/Tunic_3" name a subfolder, which has to be created first because
    // ofstream doesn't create directories.
    const auto file = root / (path + ".png");
    std::filesystem::create_directories(file.parent_path());
    const unsigned char head[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                    0, 0, 0, 16, 0, 0, 0, 16};
    // Binary mode keeps the newline bytes from being translated on platforms that do so. The
    // temporary stream closes at the end of the statement, so the file is complete when the
    // function returns.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(head), sizeof head);
}

// Puts the controller on a stage of its own: preferences in memory and a temporary resource folder
// holding just the sprites a test writes, so a sprite left out is really missing. Tests with
// several cases call SetUp and TearDown themselves for each one, on top of gtest's own calls.
class StudioController : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        tw::prefs().open_in_memory();
        old_root_ = tw::Resources::main().root();
        // The process id in the name keeps test processes running at the same time out of each
        // other's folder; remove_all then clears what an earlier run with the same id may have
        // left.
        root_ = std::filesystem::temp_directory_path() / ("studio-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        // Tunic_9 gets an icon but no "Tunic/Tunic_9", which makes it the item whose own sprite
        // can't be found.
        for (const char* p : {"Blue_Button", "Blue_Button_Equiped", "Tunic/Tunic_3", "Tunic_icon/Tunic_3-icon",
                              "Tunic_icon/Tunic_9-icon", "Hat/Hat_1", "Hat_icon/Hat_1-icon"})
            write_png(root_, p);
        tw::Resources::main().set_root(root_);
        for (int n = 1; n <= 7; ++n) tw::add_component<tw::AudioSource>(make("Button_Sound" + std::to_string(n)));
        script_ = &tw::add_component<MainScene_Script>(make("MainScene"));
        // The choices live in the shared GameManager, not in the fixture, so they are cleared by
        // hand before each case.
        gm().tunic = gm().dress = gm().hat = std::nullopt;
    }
    void TearDown() override {
        tw::Resources::main().set_root(old_root_);
        std::filesystem::remove_all(root_);
        EngineTest::TearDown();
    }
    static shell::GameManager& gm() { return shell::GameManager::Instance(); }

    // Makes a named object with a sprite renderer for the controller to dress. It is hidden unless
    // asked for, so a test can tell that a handler turned it on.
    tw::SpriteRenderer& slot(const char* name, bool shown = false) {
        auto& r = tw::add_component<tw::SpriteRenderer>(make(name));
        r.enabled = shown;
        return r;
    }
    /// An item button under a panel's content, with its icon as child 0.
    tw::GameObject& item(tw::GameObject& content, const std::string& name, const std::string& icon) {
        tw::GameObject& b = content.add_child(name);
        tw::add_component<tw::Image>(b).sprite = tw::load_sprite("Blue_Button");
        tw::add_component<tw::Button>(b);
        tw::add_component<tw::Image>(b.add_child("Icon")).sprite = tw::load_sprite(icon);
        return b;
    }
    // The handlers take no argument and learn which item was tapped from the input's selected
    // object, so the selection must be set before the call.
    void tap(tw::GameObject& b, void (MainScene_Script::*handler)()) {
        tw::input().set_selected(&b);
        (script_->*handler)();
    }
    // Counts the refusal lines in the log as it stands, so a test that wants the refusals of one
    // tap has to clear the log first.
    static int refusals() {
        int n = 0;
        for (const auto& l : tw::Log::lines()) n += l.find("nothing changed") != std::string::npos ? 1 : 0;
        return n;
    }

    std::filesystem::path root_, old_root_;
    MainScene_Script* script_ = nullptr;
};

TEST_F(StudioController, the_list_scroll_logs_L_after_half_a_second_and_ends_exactly_at_its_end) {
    for (float seconds : {1.0f, 0.7f}) {
        tw::GameObject& view = make("Panel");
        // The content is 20 high in a view of 4, which leaves 16 to scroll through.
        view.size = {1.5f, 4};
        view.add_child("Content").size = {1.5f, 20};
        auto& scroll = tw::add_component<tw::ScrollView>(view);
        tw::Log::clear();
        script_->start_routine(script_->AutoScroll(&scroll, 0, 1, seconds));
        // At 60 frames a second half a second is 30 frames: after 29 nothing is logged, and the
        // 30th brings the "L".
        frames(29);
        EXPECT_FALSE(tw::Log::contains("L"));
        frames(1);
        ASSERT_EQ(tw::Log::lines().size(), 1u);
        EXPECT_EQ(tw::Log::lines().back(), "L");
        EXPECT_LT(scroll.vertical_position(), 0.1f);
        // Two frames short of the full time, 58 for 1 s and 40 for 0.7 s, the list must still be
        // on its way; the 5 frames after that carry it past the end. The position is then compared
        // exactly, so stopping a rounding error away from 1 would fail.
        frames(static_cast<int>(seconds * 60) - 2);
        EXPECT_LT(scroll.vertical_position(), 1.0f);
        frames(5);
        EXPECT_EQ(scroll.vertical_position(), 1.0f) << seconds;
        // The routine has ended: moving the list by hand stays put.
        scroll.set_vertical_position(0.25f);
        frames(3);
        EXPECT_EQ(scroll.vertical_position(), 0.25f);
    }
}

TEST_F(StudioController, the_video_for_coins_button_shows_for_two_seconds_between_80_and_100_seconds_in) {
    float earliest = 1e9f, latest = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        // Each seed gets a fresh stage, and the seed is set before the routine starts so that its
        // wait is the same in every run.
        SetUp();
        tw::Random::seed(seed);
        tw::GameObject& ad = make("Videoad");
        // Starting from a scale other than 1 lets the last checks tell a pulse that returns to its
        // starting size from one that ends at full size.
        ad.set_scale({0.5f, 0.5f, 0});
        auto& sprite = tw::add_component<tw::SpriteRenderer>(ad);
        sprite.enabled = false;
        auto& button = tw::add_component<tw::Button>(ad);
        button.interactable = false;
        // The loop below gives up after 120 s, so a routine that doesn't show the button fails the
        // checks instead of hanging the test.
        const double started = tw::clock().now();
        script_->start_routine(script_->video_wait());
        while (!sprite.enabled && tw::clock().now() < started + 120) frames(1);
        const float after = static_cast<float>(tw::clock().now() - started);
        EXPECT_GE(after, 80.0f) << "seed " << seed;
        // The button is only looked at between frames, so it can be seen up to one frame late; the
        // other half frame allows for rounding.
        EXPECT_LE(after, 100.0f + 1.5f / 60) << "seed " << seed;
        EXPECT_TRUE(button.interactable);
        earliest = std::min(earliest, after);
        latest = std::max(latest, after);
        // Two seconds are 120 frames: the button must still show after 119 and be gone after 121.
        frames(119);
        EXPECT_TRUE(sprite.enabled) << "seed " << seed;
        frames(2);
        EXPECT_FALSE(sprite.enabled) << "seed " << seed;
        EXPECT_FALSE(button.interactable);
        // The pulse keeps running after the hiding and ends where it began.
        frames(6 * 60);
        EXPECT_NEAR(ad.scale().x, 0.5f, 1e-4f) << "seed " << seed;
        EXPECT_NEAR(ad.scale().y, 0.5f, 1e-4f) << "seed " << seed;
        TearDown();
    }
    // Of the 40 waits the shortest and the longest must come within 4 s of the ends of the 80 to
    // 100 s range, which a fixed or narrower wait would fail. The seeds are fixed, so the outcome
    // doesn't vary between runs.
    EXPECT_LT(earliest, 84.0f);
    EXPECT_GT(latest, 96.0f);
}

TEST_F(StudioController, a_tunic_and_a_hat_take_the_position_and_scale_of_their_item_number) {
    for (const char* name : {"Dress", "Pants", "Skirt", "Coat", "Jacket", "Top", "Hijab"}) slot(name, true);
    auto& tunic = slot("Tunic");
    auto& hat = slot("Hat");
    tw::GameObject& content = make("Tunic_Panel").add_child("Content");
    // This item makes the tapped one the second child although its number is 3. The expected
    // position is the third entry, so one picked by the button's place in the panel would give {0,
    // 0} and fail.
    item(content, "Tunic1", "Tunic_icon/Tunic_9-icon");
    tw::GameObject& third = item(content, "Tunic3", "Tunic_icon/Tunic_3-icon");
    script_->tunic_pos = {{0, 0}, {0, 0}, {0.1f, -0.2f}};
    script_->container = "Tunic";
    tap(third, &MainScene_Script::tunic_panel_btn);
    EXPECT_TRUE(tunic.enabled);
    EXPECT_EQ(tunic.sprite->name, "Tunic_3");
    EXPECT_EQ(tunic.object().position(), (tw::Vec3{0.1f, -0.2f, 0}));
    EXPECT_EQ(gm().tunic, "Tunic_3");
    EXPECT_EQ(script_->tunic_save, "Tunic_3");
    EXPECT_EQ(third.get<tw::Image>()->sprite->name, "Blue_Button_Equiped");

    tw::GameObject& first_hat = item(make("Hat_Panel").add_child("Content"), "Hat1", "Hat_icon/Hat_1-icon");
    script_->hat_pos = {{0.05f, 0.3f}};
    script_->hat_scale = {{1.1f, 0.9f}};
    script_->container = "Hat";
    tap(first_hat, &MainScene_Script::hat_panel_btn);
    EXPECT_EQ(hat.object().position(), (tw::Vec3{0.05f, 0.3f, 0}));
    EXPECT_EQ(hat.object().scale(), (tw::Vec3{1.1f, 0.9f, 0}));
    EXPECT_FALSE(tw::find("Hijab")->get<tw::SpriteRenderer>()->enabled);
    EXPECT_EQ(refusals(), 0);
}

TEST_F(StudioController, the_new_item_picture_and_its_name_parts_follow_the_icon_name) {
    struct Case {
        const char* icon;
        const char* panel;
        const char* folder;
        const char* shown;  ///< the picture that ends up shown, or null for none
        std::optional<std::string> c, d;
    };
    const Case cases[] = {
        {"bracelet_left_2-icon", "BraceletLeft_Panel", "BraceletLeft", "bracelet_left_Unlock_Item", "left", std::nullopt},
        {"in_a_b_3-icon", "Earings_Panel", "Earings", "in_a_b_Unlock_Item", "a", "b"},
        {"Hair5-icon", "Hair_Panel", "Hair", "Hair5-icon_Unlock_Item", std::nullopt, std::nullopt},
        // Its icon is not in Hair_icon/: the picture stays hidden instead of showing a blank tile.
        {"Hair6-icon", "Hair_Panel", "Hair", nullptr, std::nullopt, std::nullopt},
    };
    for (const Case& k : cases) {
        SetUp();
        // Must come after SetUp, which empties the resource folder. Hair6-icon is deliberately not
        // written, for the last case.
        for (const char* p : {"BraceletLeft_icon/bracelet_left_2-icon", "Earings_icon/in_a_b_3-icon", "Hair_icon/Hair5-icon"})
            write_png(root_, p);
        tw::add_component<tw::AudioSource>(make("PopUp_Sound"));
        tw::GameObject& popup = make("NewItem_PopUp");
        popup.set_active(false);
        script_->new_item_popup = &popup;
        for (const char* name : {"bracelet_left_Unlock_Item", "in_a_b_Unlock_Item", "Hair5-icon_Unlock_Item",
                                 "Hair6-icon_Unlock_Item"}) {
            tw::GameObject& picture = popup.add_child(name);
            tw::add_component<tw::Image>(picture).enabled = true;  // left over from an earlier unlock
            script_->new_unlock_items.push_back(&picture);
        }
        // Hair5-icon has no name parts to give, so these leftovers must be cleared to nullopt and
        // not merely left alone.
        script_->c = script_->d = "stale";
        script_->start_routine(script_->unlock_item(k.icon, k.panel));
        // After the first frame all the pictures are hidden, the chosen one included; it appears
        // together with the pop-up within the next 20.
        frames(1);
        for (tw::GameObject* picture : script_->new_unlock_items)
            EXPECT_FALSE(picture->get<tw::Image>()->enabled) << k.icon << " " << picture->name();
        frames(20);
        EXPECT_TRUE(popup.active_self()) << k.icon;
        EXPECT_EQ(script_->c, k.c) << k.icon;
        EXPECT_EQ(script_->d, k.d) << k.icon;
        for (tw::GameObject* picture : script_->new_unlock_items) {
            const auto* image = picture->get<tw::Image>();
            // The null test comes first because comparing a std::string with a null pointer is
            // undefined behaviour.
            const bool chosen = k.shown && picture->name() == k.shown;
            EXPECT_EQ(image->enabled, chosen) << k.icon << " " << picture->name();
            // Loaded from the panel name's first part followed by "_icon/".
            if (chosen) {
                EXPECT_EQ(image->sprite->path, std::string(k.folder) + "_icon/" + k.icon);
            }
        }
        TearDown();
    }
}

TEST_F(StudioController, a_handler_whose_precondition_fails_logs_one_line_and_changes_nothing) {
    struct Case {
        const char* what;
        const char* icon;
        // Item 3 needs three entries, so 2 is one too few. The case without a sprite has 10,
        // enough for its item 9, so that the sprite is the only thing wrong.
        std::size_t positions;
        bool jacket_slot;
        const char* container;
    };
    const Case cases[] = {
        {"no position entry for the item number", "Tunic_icon/Tunic_3-icon", 2, true, "Tunic"},
        {"no item sprite", "Tunic_icon/Tunic_9-icon", 10, true, "Tunic"},
        {"a slot it would hide is missing", "Tunic_icon/Tunic_3-icon", 3, false, "Tunic"},
        {"no panel opened yet", "Tunic_icon/Tunic_3-icon", 3, true, ""},
    };
    for (const Case& c : cases) {
        SetUp();
        for (const char* name : {"Dress", "Pants", "Skirt", "Coat", "Top"}) slot(name, true);
        if (c.jacket_slot) slot("Jacket", true);
        auto& tunic = slot("Tunic");
        tw::GameObject& content = make("Tunic_Panel").add_child("Content");
        // An item already marked as worn, a chosen dress and a shown dress slot are set up so that
        // a handler which undoes the old outfit before finding the fault is caught. All the
        // preconditions have to be checked ahead of the first change.
        tw::GameObject& worn = item(content, "Tunic1", "Tunic_icon/Tunic_9-icon");
        worn.get<tw::Image>()->sprite = tw::load_sprite("Blue_Button_Equiped");
        tw::GameObject& tapped = item(content, "Tunic3", c.icon);
        script_->tunic_pos.assign(c.positions, tw::Vec2{0.3f, 0.3f});
        script_->container = c.container;
        gm().dress = "D_2";
        // Drops what the setup logged, so the count below belongs to this tap alone.
        tw::Log::clear();

        tap(tapped, &MainScene_Script::tunic_panel_btn);
        EXPECT_EQ(refusals(), 1) << c.what;
        EXPECT_FALSE(tunic.enabled) << c.what;
        EXPECT_EQ(tunic.object().position(), (tw::Vec3{0, 0, 0})) << c.what;
        EXPECT_EQ(script_->tunic_save, std::nullopt) << c.what;
        EXPECT_EQ(gm().tunic, std::nullopt) << c.what;
        EXPECT_EQ(gm().dress, "D_2") << c.what;
        EXPECT_TRUE(tw::find("Dress")->get<tw::SpriteRenderer>()->enabled) << c.what;
        EXPECT_EQ(worn.get<tw::Image>()->sprite->name, "Blue_Button_Equiped") << c.what;
        EXPECT_EQ(tapped.get<tw::Image>()->sprite->name, "Blue_Button") << c.what;
        TearDown();
    }
}

}  // namespace
