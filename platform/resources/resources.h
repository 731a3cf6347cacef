// Sprites and sound clips loaded by resource path ("Folder/Name"), cached.
// The back end turns a sprite into pixels; the core only knows its size.
#pragma once

#include <filesystem>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "../core/math.h"

namespace tw {

struct Sprite {
    std::string name;   ///< the file's stem ("D_4")
    std::string path;   ///< resource path ("Dress/D_4")
    std::filesystem::path file;
    int width = 0, height = 0;  ///< pixels
    float ppu = 100;            ///< pixels per world unit
    Vec2 pivot{0.5f, 0.5f};     ///< normalised, x from the left, y from the top
    int slice = 0;              ///< nine-slice border in pixels
    /// Opaque and large (the baker says so): kept on the GPU as planes, brightness at full
    /// resolution and colour at half, not as RGBA.
    bool planes = false;
    Vec2 world_size() const { return {width / ppu, height / ppu}; }
};

struct AudioClip {
    std::string name;
    std::string path;
    std::filesystem::path file;
    double seconds = 0;  ///< length of the clip
};

class Resources {
public:
    void set_root(std::filesystem::path root);
    const std::filesystem::path& root() const { return root_; }
    /// Changes each time the loaded sprites and clips are let go (a new root): pointers kept from before are stale.
    std::uint64_t generation() const { return generation_; }

    /// The sprite at a resource path, or null (with a log line) when it is missing or the path is refused.
    const Sprite* sprite(std::string_view path);
    /// The clip at a resource path (an .ogg, else a .wav, under the resources folder), or null with a log line.
    const AudioClip* clip(std::string_view path);
    /// A picture the game made at run time (outside the resources folder), known from now on under
    /// `path` like a baked one; a later picture under the same path replaces it, so callers that
    /// draw it from several launches give each picture a path of its own.
    /// A picture made at run time under `path`, or null when none was made.
    const Sprite* made(std::string_view path) const;
    const Sprite* add_made(std::string_view path, const std::filesystem::path& file, int width, int height, float ppu);
    /// A file under the resources folder (fonts …), or nothing when the path is refused.
    std::optional<std::filesystem::path> file(std::string_view path) const;

    /// True when the path stays inside the resources folder: no "..", no absolute path, no backslash.
    static bool safe_path(std::string_view path);

    static Resources& main();

private:
    struct FolderMeta;
    const FolderMeta& folder_meta(const std::string& folder);

    std::filesystem::path root_;
    std::uint64_t generation_ = 0;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
    std::set<std::string, std::less<>> made_;  ///< paths of the pictures made at run time
    std::map<std::string, std::unique_ptr<FolderMeta>, std::less<>> folders_;
};

}  // namespace tw
