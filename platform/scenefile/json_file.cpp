/*
 * Reads JSON files under limits on size and nesting, refusing with a JsonFileError that names the
 * source. The file is checked first, then its text is loaded, scanned for depth, and only then
 * handed to the parser.
 */
#include "json_file.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace tw {

int json_depth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            // Skips the escaped character, so that the \" in "a\"[" does not end the string and
            // the bracket after it is not counted.
            if (c == '\\') ++i;
            else if (c == '"') in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            // Returns at the first bracket past the limit: with a limit of 96, the 97th open level
            // returns 97, which is all the caller's comparison needs.
            if (++depth > deepest && (deepest = depth) > limit) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// The nesting is measured before parsing because everything that walks a
// JSON tree afterwards (copies, template expansion, messages) recurses.
nlohmann::json parse_bounded_json(std::string_view text, const std::string& label) {
    if (json_depth(text, kMaxJsonDepth) > kMaxJsonDepth)
        throw JsonFileError(label + ": nests deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        // Not only syntax: a number too large for a double ("1E6666") is refused here too.
        throw JsonFileError(label + ": not valid JSON: " + e.what());
    }
}

std::string read_json_text(const std::filesystem::path& file) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status)) throw JsonFileError(file.string() + ": cannot read the file");
    // Tested before opening, since opening a pipe can block and a device may have no end.
    if (!std::filesystem::is_regular_file(status)) throw JsonFileError(file.string() + ": is not a regular file");
    const auto bytes = std::filesystem::file_size(file, ec);
    // The size is checked before the content is read; a file of exactly 8 MiB still passes.
    if (ec || bytes > kMaxJsonBytes)
        throw JsonFileError(file.string() + ": larger than " + std::to_string(kMaxJsonBytes >> 20) + " MiB");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw JsonFileError(file.string() + ": cannot read the file");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

nlohmann::json read_json_file(const std::filesystem::path& file) {
    return parse_bounded_json(read_json_text(file), file.string());
}

}  // namespace tw
