/*
 * Builds a complete WAV file in memory, a 44-byte header and then the samples, and writes it to
 * disk in one call. The put helpers append the low byte first, so the result does not depend on
 * the host's byte order.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace baker::sounds {

namespace {

void put_u16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void put_u32(std::vector<char>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void put_tag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// 1.0 becomes 32767 and -1.0 becomes -32767; 1.5 scales to 49151 and is clamped before the cast,
// since 16 bits could not hold it.
std::int16_t to_pcm(float s) {
    const double scaled = std::round(static_cast<double>(s) * 32767.0);
    return static_cast<std::int16_t>(std::clamp(scaled, -32768.0, 32767.0));
}

}  // namespace

void write_wav(const std::filesystem::path& path, const Sound& sound) {
    const auto channels = static_cast<std::uint16_t>(sound.channels.size());
    const auto frames = static_cast<std::uint32_t>(sound.frames());
    const std::uint32_t block = channels * 2u;
    const std::uint32_t data_bytes = frames * block;

    std::vector<char> out;
    out.reserve(44 + data_bytes);
    put_tag(out, "RIFF");
    // Counts what follows this field: the other 36 header bytes and the samples.
    put_u32(out, 36 + data_bytes);
    put_tag(out, "WAVE");
    put_tag(out, "fmt ");
    put_u32(out, 16);
    put_u16(out, 1);  // PCM
    put_u16(out, channels);
    put_u32(out, kRate);
    put_u32(out, kRate * block);
    put_u16(out, static_cast<std::uint16_t>(block));
    put_u16(out, 16);
    put_tag(out, "data");
    put_u32(out, data_bytes);
    // Each channel must hold at least `frames` samples, as the index is not checked.
    for (std::uint32_t i = 0; i < frames; ++i)
        for (const Signal& channel : sound.channels) put_u16(out, static_cast<std::uint16_t>(to_pcm(channel[i])));

    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file) throw std::runtime_error("baker: cannot write " + path.string());
}

}  // namespace baker::sounds
