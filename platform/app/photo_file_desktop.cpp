#include "photo_file.h"

#ifndef __EMSCRIPTEN__

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

namespace tw {

namespace {

constexpr const char* kGameFolder = "Twirl & Squish";

std::filesystem::path& kept_in() {
    static std::filesystem::path folder;
    return folder;
}

std::string home() {
    const char* h = std::getenv("HOME");
    return h && *h ? h : "/tmp";
}

/// A value of user-dirs.dirs: "$HOME/Pictures" with $HOME spelled out; empty when the line is not one.
std::string user_dirs_value(const std::string& line, const std::string& key) {
    const std::string prefix = key + "=\"";
    if (line.rfind(prefix, 0) != 0 || line.size() < prefix.size() + 1 || line.back() != '"') return "";
    std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
    if (value.rfind("$HOME", 0) == 0) value = home() + value.substr(5);
    return value.empty() || value[0] != '/' ? "" : value;
}

std::filesystem::path config_home() {
    const char* c = std::getenv("XDG_CONFIG_HOME");
    return c && *c == '/' ? std::filesystem::path(c) : std::filesystem::path(home()) / ".config";
}

/// Writes all bytes to a file that did not exist; on any failure the file is removed again.
bool write_new(const std::filesystem::path& file, std::span<const std::uint8_t> png, std::string& error) {
    // "x": fails when the file exists, so no photo is ever written over.
    std::FILE* f = std::fopen(file.c_str(), "wbx");
    if (!f) {
        error = std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    const int write_errno = errno;
    const bool closed = std::fclose(f) == 0;
    if (written && closed) return true;
    error = std::strerror(written ? errno : write_errno);
    std::error_code ec;
    std::filesystem::remove(file, ec);
    return false;
}

}  // namespace

void keep_photos_in(std::filesystem::path folder) { kept_in() = std::move(folder); }

std::filesystem::path pictures_folder() {
    if (!kept_in().empty()) return kept_in();
    std::ifstream dirs(config_home() / "user-dirs.dirs");
    for (std::string line; std::getline(dirs, line);)
        if (std::string v = user_dirs_value(line, "XDG_PICTURES_DIR"); !v.empty()) return v;
    if (const char* env = std::getenv("XDG_PICTURES_DIR"); env && *env == '/') return env;
    return std::filesystem::path(home()) / "Pictures";
}

PhotoSaved save_photo_file(std::span<const std::uint8_t> png, const std::string& file_name) {
    const std::filesystem::path folder = pictures_folder() / kGameFolder;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return {false, "", folder.string() + ": " + ec.message()};
    const std::filesystem::path wanted(file_name);
    const std::string stem = wanted.stem().string(), ext = wanted.extension().string();
    // The first free name: "Look.png", then "Look 2.png", "Look 3.png" …
    for (int n = 1; n < 100000; ++n) {
        const std::filesystem::path file = folder / (n == 1 ? stem + ext : stem + " " + std::to_string(n) + ext);
        std::string error;
        if (write_new(file, png, error)) return {true, file.string(), ""};
        if (errno != EEXIST) return {false, "", file.string() + ": " + error};
    }
    return {false, "", folder.string() + ": no free file name"};
}

}  // namespace tw

#endif  // __EMSCRIPTEN__
