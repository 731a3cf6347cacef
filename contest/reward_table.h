// Coins paid for a won contest, graded by the player's level.
#pragma once

#include <span>

namespace contest {

/// A range of coins, both ends included.
struct CoinRange {
    int min = 0, max = 0;
    bool operator==(const CoinRange&) const = default;
};

/// One tier of the table: levels up to `up_to` (from the tier below) pay `coins`.
struct RewardTier {
    int up_to;
    CoinRange coins;
};

/// The tiers in rising order of level.
std::span<const RewardTier> reward_tiers();

/// The range for a level: the first tier that reaches it, so a level between two
/// tiers takes the tier above; levels beyond the top take the top tier.
CoinRange reward_range(int level);

/// Draws a reward for a level, uniformly within its range.
int draw_reward(int level);

}  // namespace contest
