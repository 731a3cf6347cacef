/*
 * Mixes sample buffers, finishes them for saving and supplies repeatable random numbers. One-shots
 * are filtered, faded and then scaled; loops only lose their mean before scaling, since a filter's
 * start-up or a fade would be heard at the join. Peak and RMS are measured over all channels
 * together and one gain is applied, which keeps the balance between left and right. Silent sounds
 * skip the scaling.
 */
#include "sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace baker::sounds {

std::size_t frames_in(double seconds) {
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kRate));
}

void add(Signal& dst, const Signal& src, std::ptrdiff_t at, float gain, bool loop) {
    const auto size = static_cast<std::ptrdiff_t>(dst.size());
    // An empty destination would make the modulo below divide by zero.
    if (size == 0) return;
    for (std::size_t i = 0; i < src.size(); ++i) {
        std::ptrdiff_t j = at + static_cast<std::ptrdiff_t>(i);
        if (loop) {
            j %= size;
            // The remainder keeps its sign: at -3 in a loop of 10 frames, the sample lands on
            // frame 7.
            if (j < 0) j += size;
        } else if (j < 0 || j >= size) {
            continue;
        }
        dst[static_cast<std::size_t>(j)] += gain * src[i];
    }
}

namespace {

float peak_of(const Sound& sound) {
    float peak = 0.0f;
    for (const Signal& channel : sound.channels)
        for (float s : channel) peak = std::max(peak, std::abs(s));
    return peak;
}

void scale_to_peak(Sound& sound, double peak_db) {
    const float peak = peak_of(sound);
    if (peak <= 0.0f) return;
    // For -3 dB the target is about 0.708, so a peak of 0.5 gets a gain of about 1.42.
    const auto gain = static_cast<float>(std::pow(10.0, peak_db / 20.0) / peak);
    for (Signal& channel : sound.channels)
        for (float& s : channel) s *= gain;
}

// One-pole high-pass at ~20 Hz: removes offsets without touching the sound.
void remove_dc(Signal& channel) {
    const float r = 1.0f - static_cast<float>(2.0 * std::numbers::pi * 20.0 / kRate);
    float x1 = 0.0f, y1 = 0.0f;
    for (float& s : channel) {
        const float y = s - x1 + r * y1;
        x1 = s;
        y1 = y;
        s = y;
    }
}

void fade(Signal& channel, double fade_in, double fade_out) {
    const std::size_t n = channel.size();
    const std::size_t in = std::min(n, frames_in(fade_in));
    const std::size_t out = std::min(n, frames_in(fade_out));
    auto ramp = [](std::size_t i, std::size_t len) {
        // The half-sample offset keeps the ramp symmetric: two frames get about 0.15 and 0.85.
        // Fades longer than half the sound overlap, and the shared samples are scaled twice.
        return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * (i + 0.5) / len));
    };
    for (std::size_t i = 0; i < in; ++i) channel[i] *= ramp(i, in);
    for (std::size_t i = 0; i < out; ++i) channel[n - 1 - i] *= ramp(i, out);
}

}  // namespace

void finish_one_shot(Sound& sound, double peak_db, double fade_in, double fade_out) {
    for (Signal& channel : sound.channels) {
        remove_dc(channel);
        // Fading follows the filter, whose tail could leave the end off zero; scaling comes last
        // because both steps change the peak.
        fade(channel, fade_in, fade_out);
    }
    scale_to_peak(sound, peak_db);
}

namespace {

void remove_mean(Sound& sound) {
    for (Signal& channel : sound.channels) {
        if (channel.empty()) continue;
        const double mean = std::accumulate(channel.begin(), channel.end(), 0.0) / channel.size();
        // Subtracting one constant leaves the step from last to first sample as it was.
        for (float& s : channel) s -= static_cast<float>(mean);
    }
}

double rms_of(const Sound& sound) {
    double sum = 0.0;
    std::size_t count = 0;
    for (const Signal& channel : sound.channels) {
        for (float s : channel) sum += static_cast<double>(s) * s;
        count += channel.size();
    }
    return count == 0 ? 0.0 : std::sqrt(sum / count);
}

}  // namespace

void finish_loop(Sound& sound, double peak_db) {
    remove_mean(sound);
    scale_to_peak(sound, peak_db);
}

void finish_loop_at_loudness(Sound& sound, double rms_db, double peak_limit_db) {
    remove_mean(sound);
    const double rms = rms_of(sound);
    const float peak = peak_of(sound);
    if (rms <= 0.0 || peak <= 0.0f) return;
    // The smaller gain wins: an RMS of 0.1 aimed at -20 dB allows 1.0, but a peak of 0.8 limited
    // to -6 dB allows only 0.63, so the loop stays quieter than asked.
    const double gain = std::min(std::pow(10.0, rms_db / 20.0) / rms, std::pow(10.0, peak_limit_db / 20.0) / peak);
    for (Signal& channel : sound.channels)
        for (float& s : channel) s *= static_cast<float>(gain);
}

std::uint64_t Rng::next() {
    // SplitMix64.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 53 bits fill a double's precision exactly, so the largest result is 1 - 2^-53, still
// below 1.
double Rng::uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

}  // namespace baker::sounds
