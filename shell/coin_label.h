// The coin bar's words for a balance: short enough for its frame at any value.
#pragma once

#include <string>

namespace shell {

/// Up to 999999 the number itself ("74", "999999"); above, millions or billions
/// rounded down so the bar never shows more than the player has ("1.2M", "35M", "2.1B").
std::string coin_label(int coins);

}  // namespace shell
