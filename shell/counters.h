// Balances and counters kept in the settings store ("Coins", "level",
// "userwin"): they saturate instead of wrapping, and never read below 0, so a
// long-played or damaged save can never turn a win into a debt.
#pragma once

#include <string_view>

namespace shell {

/// `value + amount`, held to 0 .. INT_MAX (a negative `value` counts as 0).
int saturating_add(int value, int amount);
/// The stored count under `key`, 0 when absent or below 0.
int stored_count(std::string_view key);
/// Adds `amount` to the stored count under `key`, saturating; writes and returns the new value.
int add_to_stored_count(std::string_view key, int amount);

}  // namespace shell
