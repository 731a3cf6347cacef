// What every fuzz target shares: the game registered once, quiet logs, and a
// scratch folder of its own for inputs that must be files.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/core/log.h"
#include "platform/scenefile/loader.h"
#include "shell/game.h"

namespace fuzz {

inline void init_game_once() {
    static const bool done = [] {
        tw::Log::set_echo(false);
        game::register_all();
        tw::SceneLoader::main().set_data_dir(TWIRL_GAME_DATA);
        return true;
    }();
    (void)done;
    tw::Log::clear();
}

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A folder for this process's scratch files (fuzzers run several processes side by side).
inline const std::filesystem::path& scratch() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("twirl-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

inline void write_file(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fuzz
