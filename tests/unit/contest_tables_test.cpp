// The contest's tables: coins by level, and how a drawn icon name becomes a sprite name.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "contest/outfit.h"
#include "contest/reward_table.h"
#include "platform/core/random.h"

namespace {

using contest::CoinRange;

// Checks the contest's coin ranges, icon names and outfit steps by calling the contest functions
// directly, with no engine or scene behind them. Fixed tables set inputs beside expected results
// and print the input that fails. The random functions are judged by thousands of draws after a
// fixed seed, so a run gives the same result each time.
TEST(ContestRewards, every_level_pays_from_its_row_and_levels_between_rows_take_the_row_above) {
    const struct {
        int level;
        CoinRange coins;
    } cases[] = {
        {0, {10, 40}},    {3, {10, 40}},    {5, {10, 40}},     {6, {40, 60}},     {7, {40, 60}},
        {10, {40, 60}},   {11, {60, 80}},   {12, {60, 80}},    {20, {60, 80}},    {21, {80, 100}},
        {30, {80, 100}},  {31, {101, 120}}, {32, {101, 120}},  {50, {101, 120}},  {51, {121, 149}},
        {52, {121, 149}}, {60, {121, 149}}, {100, {121, 149}}, {101, {121, 149}}, {100000, {121, 149}},
        {-1, {10, 40}},   {-500, {10, 40}},
    };
    // The cases sit on both sides of each change of row: level 5 still pays 10 to 40, level 6
    // already 40 to 60. Negative levels take the first row and levels from 51 up the last.
    for (const auto& c : cases) EXPECT_EQ(contest::reward_range(c.level), c.coins) << "level " << c.level;
}

TEST(ContestRewards, a_drawn_reward_covers_its_whole_range_both_ends_included) {
    tw::Random::seed(7);
    for (int level : {3, 60}) {
        const CoinRange r = contest::reward_range(level);
        std::set<int> seen;
        // Level 3 has 31 possible values and level 60 has 29, so 4000 even draws give each value
        // well over a hundred chances to appear.
        for (int i = 0; i < 4000; ++i) {
            const int coins = contest::draw_reward(level);
            ASSERT_GE(coins, r.min);
            ASSERT_LE(coins, r.max);
            seen.insert(coins);
        }
        // The bounds were asserted draw by draw, so a full count, 40 - 10 + 1 = 31 for level 3,
        // means both ends came up too.
        EXPECT_EQ(static_cast<int>(seen.size()), r.max - r.min + 1) << "level " << level;
    }
}

TEST(ContestOutfits, an_icon_name_is_cut_to_the_sprite_name_of_its_category) {
    const struct {
        const char* entry;
        contest::Cut cut;
        const char* sprite;
    } cases[] = {
        {"D_4_icon", {'_', 2}, "D_4"},        // a dress keeps two parts, as in the studio
        {"D_12", {'_', 2}, "D_12"},           // fewer parts than kept: used whole
        {"D", {'_', 2}, "D"},
        {"Top7-icon", {'-', 1}, "Top7"},
        {"Bag_Right_3-icon", {'-', 1}, "Bag_Right_3"},
        {"Glasses4", {'-', 1}, "Glasses4"},   // no separator: used whole
        {"-icon", {'-', 1}, ""},
        {"L5", {}, "L5"},                     // lashes are never cut
        {"L5-icon", {}, "L5-icon"},
    };
    // The number in a cut is how many parts stay: two of "D_4_icon" leave "D_4", while one of
    // "-icon" leaves the empty part before the dash. A default cut leaves even a name with a dash
    // whole.
    for (const auto& c : cases) EXPECT_EQ(contest::cut_entry(c.entry, c.cut), c.sprite) << c.entry;
}

TEST(ContestOutfits, a_list_without_a_filled_entry_gives_nothing_instead_of_drawing_for_ever) {
    EXPECT_FALSE(contest::pick_filled(shell::NameList(50)).has_value());
    EXPECT_FALSE(contest::pick_filled(shell::NameList{}).has_value());
}

TEST(ContestOutfits, the_filled_entries_of_a_list_come_up_equally_often) {
    tw::Random::seed(3);
    shell::NameList list(50);
    list[0] = "D_1_icon";
    list[21] = "D_22_icon";
    list[49] = "D_50_icon";
    std::map<std::string, int> drawn;
    // Dereferencing the result relies on the list having a filled entry; an empty optional here
    // would be undefined behaviour.
    for (int i = 0; i < 3000; ++i) ++drawn[*contest::pick_filled(list)];
    ASSERT_EQ(drawn.size(), 3u);
    // The gaps between the filled slots differ on purpose of the check: walking on from a random
    // slot to the next filled one would give about 60, 1260 and 1680 draws instead of 1000 each.
    for (auto& [name, times] : drawn) EXPECT_NEAR(times, 1000, 120) << name;
}

TEST(ContestOutfits, the_thirty_steps_run_in_the_contests_order_and_only_the_bikini_has_no_pool) {
    const char* order[] = {"dress",  "glasses",       "earings",      "bikni",        "eyeshade",     "lens",
                           "lips",   "eyebrows",      "braceletright", "braceletleft", "gloves",       "handbagleft",
                           "handbagright", "jacket",  "necklace",     "pants",        "scarf",        "shoes",
                           "shoulderleftbag", "shoulderrightbag", "skirt", "socks",    "tights",       "top",
                           "tunic",  "blushon",       "coat",         "hair",         "hat",          "skin"};
    const auto steps = contest::outfit_steps();
    // Stops the test on a wrong length, because the loop below uses the index of a step to read
    // `order`.
    ASSERT_EQ(steps.size(), std::size(order));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_STREQ(steps[i].category, order[i]);
        EXPECT_EQ(steps[i].pool == nullptr, std::string(order[i]) == "bikni") << order[i];
        EXPECT_EQ(steps[i].clear, std::string(order[i]) != "bikni") << order[i];
    }
}

}  // namespace
