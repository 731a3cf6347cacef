// The sample buffers every baked sound is built from, and the last touches
// (DC removal, fades, normalising) that make a buffer ready to save.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace baker::sounds {

/// Samples per second of every baked sound.
inline constexpr int kRate = 44100;

/// One channel of samples, nominally in -1 .. 1.
using Signal = std::vector<float>;

/// A finished sound: one channel (effects) or two (music, ambience).
struct Sound {
    std::vector<Signal> channels;

    std::size_t frames() const { return channels.empty() ? 0 : channels.front().size(); }
};

/// Whole frames in `seconds`, rounded to the nearest frame.
std::size_t frames_in(double seconds);

/// Adds gain * src into dst from frame `at` on. In a loop the part that runs
/// past the end wraps round to the start (that is where a looping sound's
/// tails belong); otherwise it is dropped.
void add(Signal& dst, const Signal& src, std::ptrdiff_t at, float gain, bool loop);

/// Removes DC, fades the first `fade_in` and last `fade_out` seconds with a
/// raised cosine (no click at either end) and scales the peak to `peak_db` dBFS.
void finish_one_shot(Sound& sound, double peak_db, double fade_in = 0.002, double fade_out = 0.02);

/// Removes each channel's mean (keeps the loop join seamless, unlike a
/// filter) and scales the peak to `peak_db` dBFS.
void finish_loop(Sound& sound, double peak_db);

/// Like finish_loop but aims at an RMS level of `rms_db` dBFS, so that beds of
/// different character sound equally loud, keeping the peak below `peak_limit_db`.
void finish_loop_at_loudness(Sound& sound, double rms_db, double peak_limit_db);

/// Small deterministic generator so that every bake gives the same files.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    /// Uniform in [0, 1).
    double uniform();
    /// Uniform in [lo, hi).
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    /// Uniform in [-1, 1): white noise.
    float bipolar() { return static_cast<float>(2.0 * uniform() - 1.0); }

private:
    std::uint64_t state_;
};

}  // namespace baker::sounds
