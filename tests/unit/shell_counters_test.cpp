// Coins and counters never wrap and never go below 0, and the coin bar's words
// stay short at any balance.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/api.h"
#include "platform/store/settings_store.h"
#include "shell/coin_label.h"
#include "shell/counters.h"

namespace {

// INT_MAX - 10 + 24 would pass the top by 14, so it stops at INT_MAX. A negative value is raised
// to 0 before the amount is added, which is why -2147483624 and 24 give 24; 5 and -10 would give
// -5, so the result is held at 0.
TEST(Counters, a_sum_saturates_at_the_top_and_never_goes_below_zero) {
    struct Case {
        int value, amount, want;
    } cases[] = {
        {100, 24, 124},
        {INT_MAX - 10, 24, INT_MAX},  // a win on a full purse
        {INT_MAX, INT_MAX, INT_MAX},
        {INT_MAX, 1, INT_MAX},
        {-2147483624, 24, 24},        // a wrapped old save counts as 0
        {INT_MIN, 50, 50},
        {5, -10, 0},
        {0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::saturating_add(c.value, c.amount), c.want) << c.value << " + " << c.amount;
}

TEST(Counters, a_stored_count_is_written_saturated_and_reads_at_least_zero) {
    tw::SettingsStore::main().open_in_memory();
    tw::prefs().set("Coins", INT_MAX - 3);
    EXPECT_EQ(shell::add_to_stored_count("Coins", 149), INT_MAX);
    EXPECT_EQ(tw::prefs().get("Coins"), INT_MAX);
    tw::prefs().set("level", -7);
    EXPECT_EQ(shell::stored_count("level"), 0);
    // The stored -7 counts as 0 here too, so adding 1 gives 1 and not -6.
    EXPECT_EQ(shell::add_to_stored_count("level", 1), 1);
    EXPECT_EQ(shell::stored_count("never_written"), 0);
}

// Rounding to the nearest would show 1'299'999 as 1.3M and promise coins the player lacks;
// 9'999'999 would become 10.0M, one character too long.
TEST(CoinLabel, the_balance_shows_whole_up_to_six_digits_then_in_four_characters_rounded_down) {
    struct Case {
        int coins;
        const char* want;
    } cases[] = {
        {0, "0"},          {74, "74"},          {999'999, "999999"},    {1'000'000, "1.0M"},
        {1'299'999, "1.2M"}, {9'999'999, "9.9M"}, {10'000'000, "10M"},   {999'999'999, "999M"},
        {1'000'000'000, "1.0B"}, {INT_MAX, "2.1B"}, {-5, "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shell::coin_label(c.coins), c.want) << c.coins;
        EXPECT_LE(shell::coin_label(c.coins).size(), 6u) << c.coins;
    }
}

}  // namespace
