/*
 * Turns resource paths into cached sprites and clips, reading sizes and lengths from the files
 * without decoding them. A sprite lookup goes from the cache to the path check, the PNG header and
 * then its folder's sprites.json; a clip lookup tries Ogg Vorbis, then WAV. Failed loads are
 * cached as null, while refused paths are not. The maps own the objects that callers point to, and
 * set_root empties them all together.
 */
#include "resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <tuple>
#include <vector>

#include "../core/log.h"

namespace tw {

struct Resources::FolderMeta {
    nlohmann::json sprites = nlohmann::json::object();
};

Resources& Resources::main() {
    static Resources resources;
    return resources;
}

void Resources::set_root(std::filesystem::path root) {
    root_ = std::move(root);
    ++generation_;
    sprites_.clear();
    // made_ has to go together with sprites_, where its pictures live; folders_ goes because its
    // settings were read under the old root.
    made_.clear();
    clips_.clear();
    folders_.clear();
}

bool Resources::safe_path(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    if (path.find(':') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // The bound is inclusive so that a trailing slash is seen: for "Dress/" start reaches 6, the
    // size, and the empty last part is refused.
    while (start <= path.size()) {
        auto end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const auto part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::file(std::string_view path) const {
    if (!safe_path(path)) return std::nullopt;
    return root_ / std::filesystem::path(std::string(path));
}

const Resources::FolderMeta& Resources::folder_meta(const std::string& folder) {
    auto it = folders_.find(folder);
    if (it != folders_.end()) return *it->second;
    auto meta = std::make_unique<FolderMeta>();
    std::ifstream in(root_ / folder / "sprites.json");
    if (in) {
        // Exceptions are off, so malformed text comes back as a discarded value, which is not an
        // object and leaves the settings empty. That result is cached too, so an edited file is
        // read again only after set_root.
        auto parsed = nlohmann::json::parse(in, nullptr, false);
        if (parsed.is_object()) meta->sprites = std::move(parsed);
    }
    return *folders_.emplace(folder, std::move(meta)).first->second;
}

namespace {
// Width and height from the PNG header (IHDR), without decoding the picture.
bool png_size(const std::filesystem::path& file, int& w, int& h) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
    if (head[0] != 0x89 || head[1] != 'P' || head[2] != 'N' || head[3] != 'G') return false;
    // PNG stores these numbers with the high byte first: 00 00 01 00 is 256. Width and height
    // follow the 8-byte signature and the chunk's length and type, hence offsets 16 and 20.
    auto be32 = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    w = be32(16);
    h = be32(20);
    return w > 0 && h > 0;
}

// Length of a PCM WAV file from its fmt and data chunks.
double wav_seconds(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char riff[12];
    if (!in.read(riff, 12)) return 0;
    unsigned byte_rate = 0;
    char head[8];
    while (in.read(head, 8)) {
        // RIFF chunk sizes are stored low byte first. A chunk of odd size is followed by one
        // padding byte that its size leaves out, which the seeks below add.
        const unsigned size = static_cast<unsigned char>(head[4]) | (static_cast<unsigned char>(head[5]) << 8) |
                              (static_cast<unsigned char>(head[6]) << 16) |
                              (static_cast<unsigned>(static_cast<unsigned char>(head[7])) << 24);
        const std::string id(head, 4);
        if (id == "fmt ") {
            char fmt[16];
            if (!in.read(fmt, 16)) return 0;
            byte_rate = static_cast<unsigned char>(fmt[8]) | (static_cast<unsigned char>(fmt[9]) << 8) |
                        (static_cast<unsigned char>(fmt[10]) << 16) |
                        (static_cast<unsigned>(static_cast<unsigned char>(fmt[11])) << 24);
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (id == "data") {
            // 352800 bytes at 176400 bytes a second give 2 seconds. A data chunk met before fmt
            // has no rate yet and gives 0, which clip treats as missing.
            return byte_rate ? static_cast<double>(size) / byte_rate : 0;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0;
}

// Reads a little-endian number of up to 8 bytes, from the last byte down: 44 AC 00 00 gives
// 0xAC44, or 44100.
std::uint64_t le(const unsigned char* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// Length of an Ogg Vorbis file: the last page's granule position (samples) over the
// rate in the identification header, read without decoding a sample.
double ogg_seconds(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 64> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return 0;
    // The first page holds the identification packet: type 1, "vorbis", version, channels, rate.
    const unsigned char* id = head.data() + 27 + head[26];
    // The packet starts after the 27-byte page header and its segment table, whose length is byte
    // 26. The bounds test has to come before the reads through id.
    if (std::memcmp(head.data(), "OggS", 4) != 0 || id + 16 > head.data() + head.size() || id[0] != 1 ||
        std::memcmp(id + 1, "vorbis", 6) != 0)
        return 0;
    const auto rate = static_cast<double>(le(id + 12, 4));
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // An Ogg page is at most 65307 bytes, so a tail of 64 KiB has room for the whole final page.
    const std::streamoff tail = std::min<std::streamoff>(size, 65536);
    std::vector<unsigned char> end(static_cast<std::size_t>(tail));
    in.seekg(size - tail);
    if (rate <= 0 || !in.read(reinterpret_cast<char*>(end.data()), tail)) return 0;
    // Searching backwards finds the last page first. Starting more than 14 bytes before the end
    // leaves room for the 8-byte position at offset 6; 88200 samples at a rate of 44100 give 2
    // seconds.
    for (std::size_t at = end.size() >= 14 ? end.size() - 14 : 0; at-- > 0;)
        if (std::memcmp(&end[at], "OggS", 4) == 0) return static_cast<double>(le(&end[at + 6], 8)) / rate;
    return 0;
}

// A sound's file: the baked Ogg Vorbis, or a WAV (tests, older bakes).
std::pair<std::filesystem::path, double> sound_file(const std::filesystem::path& stem) {
    std::filesystem::path ogg = stem;
    ogg += ".ogg";
    if (std::filesystem::exists(ogg)) return {ogg, ogg_seconds(ogg)};
    std::filesystem::path wav = stem;
    wav += ".wav";
    return {wav, wav_seconds(wav)};
}

std::pair<std::string, std::string> split_folder(std::string_view path) {
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos) return {"", std::string(path)};
    return {std::string(path.substr(0, slash)), std::string(path.substr(slash + 1))};
}
}  // namespace

const Sprite* Resources::sprite(std::string_view path) {
    // This also finds pictures registered by add_made, and a null left by an earlier failure,
    // which returns without a second log line.
    if (auto it = sprites_.find(path); it != sprites_.end()) return it->second.get();
    if (!safe_path(path)) {
        Log::line("refused sprite path '" + std::string(path) + "': it would leave the resources folder");
        return nullptr;
    }
    auto [folder, name] = split_folder(path);
    auto s = std::make_unique<Sprite>();
    s->name = name;
    s->path = std::string(path);
    s->file = root_ / (std::string(path) + ".png");
    if (!png_size(s->file, s->width, s->height)) {
        Log::line("missing sprite: " + std::string(path));
        sprites_.emplace(std::string(path), nullptr);
        return nullptr;
    }
    const auto& meta = folder_meta(folder).sprites;
    if (auto m = meta.find(name); m != meta.end() && m->is_object()) {
        s->ppu = m->value("ppu", 100.0f);
        if (auto p = m->find("pivot"); p != m->end() && p->is_array() && p->size() == 2)
            s->pivot = {(*p)[0].get<float>(), (*p)[1].get<float>()};
        s->slice = m->value("slice", 0);
        s->planes = m->value("planes", false);
    }
    return sprites_.emplace(std::string(path), std::move(s)).first->second.get();
}

const Sprite* Resources::made(std::string_view path) const {
    if (!made_.contains(path)) return nullptr;
    auto it = sprites_.find(path);
    return it != sprites_.end() ? it->second.get() : nullptr;
}

const Sprite* Resources::add_made(std::string_view path, const std::filesystem::path& file, int width, int height,
                                  float ppu) {
    auto s = std::make_unique<Sprite>();
    s->name = split_folder(path).second;
    s->path = std::string(path);
    s->file = file;
    s->width = width;
    s->height = height;
    s->ppu = ppu;
    made_.emplace(path);
    // Indexing, unlike emplace, lets the new picture replace an entry already there, be it an
    // earlier picture or a cached null. The old Sprite is destroyed, so pointers to it end here.
    auto& slot = sprites_[std::string(path)];
    slot = std::move(s);
    return slot.get();
}

const AudioClip* Resources::clip(std::string_view path) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second.get();
    if (!safe_path(path)) {
        Log::line("refused sound path '" + std::string(path) + "': it would leave the resources folder");
        return nullptr;
    }
    auto c = std::make_unique<AudioClip>();
    c->name = split_folder(path).second;
    c->path = std::string(path);
    std::tie(c->file, c->seconds) = sound_file(root_ / std::string(path));
    // sound_file returns a WAV path even when no such file exists, so a length of 0 is the sign of
    // a missing or unreadable sound.
    if (c->seconds <= 0) {
        Log::line("missing sound: " + std::string(path));
        clips_.emplace(std::string(path), nullptr);
        return nullptr;
    }
    return clips_.emplace(std::string(path), std::move(c)).first->second.get();
}

}  // namespace tw
