// Sounds saved as Ogg Vorbis: a tenth of the size of the PCM they come from.
#pragma once

#include <filesystem>

#include "sound.h"

namespace baker::sounds {

/// Quality of the encoder's variable bit rate (-0.1 .. 1): 0 is about 64 kbit/s in stereo and
/// cuts above about 15 kHz (fine for long soft beds); 0.4 keeps the air of short crisp sounds.
inline constexpr float kOggQuality = 0.0f;

/// Writes `sound` as Ogg Vorbis at kRate and `quality`; samples are clamped to -1 .. 1. The same
/// sound always gives the same bytes. Throws if it cannot be encoded or written.
void write_ogg(const std::filesystem::path& path, const Sound& sound, float quality = kOggQuality);

}  // namespace baker::sounds
