// Launch options for a tool or check that opens the game's own window: this build's baked
// resources and game data (the including target defines TWIRL_RESOURCES and TWIRL_GAME_DATA),
// a fresh data folder of its own under the temporary folder, and seed 1.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/app/launch.h"

namespace test_support {

/// `stem` names the data folder (with the process id); the caller removes `options.data_dir`.
inline tw::LaunchOptions window_launch(const std::string& stem) {
    tw::LaunchOptions options;
    options.data_dir = std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(::getpid()));
    options.resources = TWIRL_RESOURCES;
    options.game_data = TWIRL_GAME_DATA;
    options.seed = 1;
    return options;
}

}  // namespace test_support
