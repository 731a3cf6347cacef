// The screens whose frames are measured (benchmarks, instruction counts, the
// allocation check), each reached headless the way a player gets there: a
// play script taps through the game from its first launch.
#pragma once

#include <string>
#include <vector>

namespace bench {

/// Names of the measured screens: "menu", "studio" (one item of every category worn),
/// "contest" (a round in progress), "result" (the contest's result, all still) and
/// "slime" (the slime toy under two fingers); and the toy's screens once played with and left
/// alone: "slime_rest", "wrap" (bubble wrap), "soap", "shapes" and "board" (the sound board).
const std::vector<std::string>& screen_names();

/// Starts the engine headless (no store on disk, seed 1) and plays the screen's
/// script; false with the reason in `error` when a step of it fails.
bool open_screen(const std::string& name, std::string& error);
/// Shuts the engine down again.
void close_screen();

/// The play script that dresses the figure in the studio in one open item of
/// every category of data/catalogue.json, tapping tab, panel and item.
std::string dress_every_category_script(const std::string& catalogue_file);

}  // namespace bench
