// The slime types' squelch materials as the slime scene lists them, and an
// offline render of the live squelch: what the sound measurements, the
// instruction counter and the spectrogram pictures all start from.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/squelch.h"

namespace test_support {

struct NamedMaterial {
    std::string name;
    tw::GrainMaterial material;
};

/// Every slime type's "squelch" in the catalogue of `scene_file`, in list order; throws
/// std::runtime_error when the file cannot be read or a material is refused.
std::vector<NamedMaterial> squelch_materials(const std::filesystem::path& scene_file);

/// `seconds` of the squelch under a steady `feel`, interleaved stereo at 44.1 kHz, rendered in
/// the audio thread's blocks of 256 frames.
std::vector<float> render_squelch(const tw::GrainMaterial& material, const tw::TouchFeel& feel, double seconds,
                                  std::uint32_t seed = 0x5eed);

/// Writes interleaved samples of `channels` channels as a 16-bit 44.1 kHz WAV file (for
/// listening, spectrograms and the mixer's tests).
void write_wav(const std::filesystem::path& file, const std::vector<float>& samples, int channels = 2);

}  // namespace test_support
