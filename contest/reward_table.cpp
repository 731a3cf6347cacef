#include "reward_table.h"

#include "platform/core/random.h"

namespace contest {

namespace {
// Levels 6, 11, 21, 31 and 51 fall between the listed rows and take the row above them.
constexpr RewardTier kTiers[] = {
    {5, {10, 40}}, {10, {40, 60}}, {20, {60, 80}}, {30, {80, 100}}, {50, {101, 120}}, {100, {121, 149}},
};
}  // namespace

std::span<const RewardTier> reward_tiers() { return kTiers; }

CoinRange reward_range(int level) {
    for (const RewardTier& tier : kTiers)
        if (level <= tier.up_to) return tier.coins;
    return std::end(kTiers)[-1].coins;
}

int draw_reward(int level) {
    const CoinRange r = reward_range(level);
    return tw::Random::range(r.min, r.max + 1);
}

}  // namespace contest
