#include "coin_label.h"

namespace shell {

namespace {
// One decimal below ten units, none above: at most four characters.
std::string scaled(long long coins, long long unit, char suffix) {
    const long long tenths = coins * 10 / unit;
    if (tenths < 100) return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + suffix;
    return std::to_string(tenths / 10) + suffix;
}
}  // namespace

std::string coin_label(int coins) {
    if (coins < 0) coins = 0;
    if (coins < 1'000'000) return std::to_string(coins);
    if (coins < 1'000'000'000) return scaled(coins, 1'000'000, 'M');
    return scaled(coins, 1'000'000'000, 'B');
}

}  // namespace shell
