// A small writer for 16-bit PCM WAV files.
#pragma once

#include <filesystem>

#include "sound.h"

namespace baker::sounds {

/// Writes `sound` as 16-bit PCM at kRate, channels interleaved; samples are
/// rounded and clamped to the 16-bit range. Throws if the file cannot be written.
void write_wav(const std::filesystem::path& path, const Sound& sound);

}  // namespace baker::sounds
