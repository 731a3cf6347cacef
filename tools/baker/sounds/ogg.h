// Sounds saved as Ogg Vorbis: a tenth of the size of the PCM they come from.
#pragma once

#include <filesystem>

#include "sound.h"

namespace baker::sounds {

/// Quality of the encoder's variable bit rate (-0.1 .. 1); 0 is about 64 kbit/s in stereo,
/// clean for soft synthesised sounds.
inline constexpr float kOggQuality = 0.0f;

/// Writes `sound` as Ogg Vorbis at kRate; samples are clamped to -1 .. 1. The same
/// sound always gives the same bytes. Throws if it cannot be encoded or written.
void write_ogg(const std::filesystem::path& path, const Sound& sound);

}  // namespace baker::sounds
