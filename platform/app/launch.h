// Command line of the game and the two ways to run it.
//
//   twirl [--headless] [--script FILE [--keep-open]] [--seed N] [--data-dir DIR] [--resources DIR] [--game-data DIR]
//   twirl --headless --monkey SEED --events N [--data-dir DIR] [--report-saves]   (the random player)
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tw {

struct LaunchOptions {
    bool headless = false;
    std::filesystem::path script;     ///< play script for the driver (empty: play normally)
    bool keep_open = false;           ///< in a window, play on normally once the script has ended
    unsigned long long seed = 0;      ///< 0: the built-in seed
    std::filesystem::path data_dir;   ///< where the settings store lives (empty: the back end's folder)
    std::filesystem::path resources;  ///< baked resources (default: next to the program)
    std::filesystem::path game_data;  ///< scenes and tables (default: next to the program, else the source tree)
    bool check_scenes = false;        ///< load every scene of the build table and report, then exit
    std::optional<unsigned long long> monkey;  ///< seed of the random player (nothing: no random player)
    long long events = 10000;         ///< events the random player plays
    bool report_saves = false;        ///< print "saved KEY VALUE" on stdout as each write is committed
};

/// Parses argv; nothing (with a message on stderr) when the arguments are wrong.
std::optional<LaunchOptions> parse_launch(int argc, char** argv);
/// Fills in the default folders.
void resolve_defaults(LaunchOptions& options, const std::filesystem::path& program);
/// The XDG data folder of the game (headless runs).
std::filesystem::path xdg_data_dir();

/// No window, no sound device, frames of exactly 1/60 s as fast as the machine allows.
int run_headless(const LaunchOptions& options);
/// Loads every scene of the build table once; prints each refusal; 0 when all load.
int check_all_scenes(const LaunchOptions& options);

}  // namespace tw
