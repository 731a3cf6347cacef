// The shared game state and the loading screen's routing table.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "shell/game_manager.h"
#include "shell/loading_script.h"

namespace {

using shell::GameManager;

// The fields are looked up by name as text, and an unknown name gives a null pointer rather than a
// new field. The list must be checked on first access, because later use of the shared state may
// fill it.
TEST(GameManager, the_first_access_gives_an_empty_state_with_every_list_at_full_capacity) {
    // ctest runs every test in a process of its own; run together, another test may have come first.
    if (GameManager::instance) GTEST_SKIP() << "the game state was already in use in this process";
    GameManager& gm = GameManager::Instance();
    EXPECT_EQ(&gm, &GameManager::Instance());
    EXPECT_EQ(GameManager::instance, &gm);
    EXPECT_FALSE(gm.scene_name);
    // The names are lookup keys and have to match letter for letter, earings and bikni included.
    for (const char* worn : {"skin_color", "glasses", "earings", "bikni", "eyeshade", "lens", "lips", "eyebrows",
                             "braceletright", "braceletleft", "dress", "gloves", "hbl", "hbr", "jacket", "necklace",
                             "pants", "scarf", "shoes", "slb", "srb", "skirt", "socks", "tights", "top", "tunic",
                             "blushon", "coat", "hair", "hat", "eyeshade2"}) {
        const shell::MaybeName* field = gm.text_field(worn);
        // Stops the test before a missing field would be dereferenced on the next line.
        ASSERT_NE(field, nullptr) << worn;
        EXPECT_FALSE(*field) << worn;
    }
    // The lists start with size equal to capacity and every slot empty, so an index below the
    // capacity is valid from the start.
    const std::vector<std::pair<const char*, std::size_t>> capacities{
        {"gm_dress", 50}, {"gm_coat", 10}, {"gm_blushon", 10}, {"gm_braceletright", 10}, {"gm_braceletleft", 10},
        {"gm_eyebrow", 12}, {"gm_earings", 15}, {"gm_eyelash", 12}, {"gm_glasses", 14}, {"gm_gloves", 15},
        {"gm_hair", 30}, {"gm_hat", 20}, {"gm_lefthandbag", 6}, {"gm_righthandbag", 6}, {"gm_lens", 12},
        {"gm_jacket", 15}, {"gm_lips", 20}, {"gm_necklace", 15}, {"gm_pants", 30}, {"gm_scarf", 10},
        {"gm_shoes", 20}, {"gm_shoulderleftbag", 10}, {"gm_shoulderrightbag", 10}, {"gm_skirt", 30},
        {"gm_skintone", 6}, {"gm_socks", 6}, {"gm_tights", 10}, {"gm_top", 30}, {"gm_tunic", 15}};
    for (const auto& [name, capacity] : capacities) {
        const shell::NameList* list = gm.list_field(name);
        ASSERT_NE(list, nullptr) << name;
        EXPECT_EQ(list->size(), capacity) << name;
        for (const auto& entry : *list) EXPECT_FALSE(entry) << name;
    }
    EXPECT_EQ(gm.text_field("wardrobe"), nullptr);
    EXPECT_EQ(gm.list_field("gm_wardrobe"), nullptr);
}

// The match is exact: a capital, a trailing space or a line break is enough to get no scene. That
// outcome is an empty optional, so it cannot be mistaken for a scene number.
TEST(LoadingRoutes, only_the_four_routing_keys_in_their_exact_spelling_open_a_scene) {
    const std::vector<std::pair<shell::MaybeName, std::optional<int>>> cases{
        {"home", 1},        {"mainscene", 3},   {"match", 4},         {"slime", 6},
        {std::nullopt, {}}, {"", {}},           {"Home", {}},         {"HOME", {}},
        {"MainScene", {}},  {"Match", {}},      {"SLIME", {}},        {"home ", {}},
        {"menu", {}},       {"Loading", {}},    {"mainscene\n", {}}};
    // The failure text puts quotes around a key, so an empty key and a missing one can be told
    // apart.
    for (const auto& [key, scene] : cases)
        EXPECT_EQ(shell::scene_for_key(key), scene) << (key ? "'" + *key + "'" : std::string("null"));
}

}  // namespace
