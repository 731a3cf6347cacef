// What the ear would tell, measured: loudness, transients, brightness and
// whether any stretch of a sound comes back. Used where nobody can listen.
#pragma once

#include <cstddef>
#include <vector>

namespace sound_measures {

/// One channel: the mean of left and right of interleaved stereo.
std::vector<float> mono(const std::vector<float>& stereo);
/// RMS level in dB of full scale (-inf for silence).
double rms_db(const std::vector<float>& x);
/// Largest magnitude of any sample.
float peak(const std::vector<float>& x);
/// Onsets: 2.9 ms frames whose energy of the slope (sample to sample) jumps to twice the
/// mean of the 11.6 ms before (and above -80 dB), at least 5.8 ms apart.
int transients(const std::vector<float>& x);
/// The power-weighted mean frequency of the whole sound, Hz.
double spectral_centroid(const std::vector<float>& x, double rate);
/// The best normalised cross-correlation between any `window`-long stretch (taken every
/// `window` samples) and the sound at any other place at least `window` away: near 1 when
/// a stretch repeats, far lower for a sound that never does.
double worst_repeat(const std::vector<float>& x, std::size_t window);

}  // namespace sound_measures
