// Reading the game's JSON files (scenes, the build table, the catalogue)
// within bounds: a data file is a regular file of modest size whose nesting
// stays shallow, so a broken or hostile file is refused with a message
// instead of exhausting memory or the stack.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tw {

struct JsonFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Bytes a data file may hold; the largest scene is a few kilobytes.
inline constexpr std::uintmax_t kMaxJsonBytes = 8u << 20;
/// Arrays and objects inside each other; real scenes stay under 20.
inline constexpr int kMaxJsonDepth = 96;

/// Parses `text`; throws JsonFileError (with `label` in front) when it is not
/// JSON or nests deeper than kMaxJsonDepth.
nlohmann::json parse_bounded_json(std::string_view text, const std::string& label);
/// Reads a data file's text; refuses folders, devices and files beyond kMaxJsonBytes.
std::string read_json_text(const std::filesystem::path& file);
/// Reads and parses a file the same way.
nlohmann::json read_json_file(const std::filesystem::path& file);

/// Deepest nesting of arrays and objects in `text` (strings skipped), stopping early past `limit`.
int json_depth(std::string_view text, int limit);

}  // namespace tw
