/*
 * Building blocks for synthesis: noise, envelopes, wave shapes, oscillators and two filters.
 * Envelopes and shapes depend only on the time or phase passed in, while oscillators and filters
 * carry state between samples, so they must be stepped once a frame, in order, with a separate
 * object for each channel.
 */
#include "dsp.h"

#include <algorithm>
#include <numbers>

namespace baker::sounds {

long frame_at(double seconds) { return static_cast<long>(frames_in(seconds)); }

Signal white_noise(std::size_t frames, Rng& rng) {
    Signal out(frames);
    for (float& x : out) x = rng.bipolar();
    return out;
}

namespace {
constexpr double kTau = 2.0 * std::numbers::pi;
}

double midi_hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

float adsr(const Adsr& env, double t, double held) {
    auto level_while_held = [&](double at) {
        if (at < env.attack) return 0.5 - 0.5 * std::cos(std::numbers::pi * at / env.attack);
        const double d = (at - env.attack) / std::max(env.decay, 1e-6);
        return env.sustain + (1.0 - env.sustain) * std::exp(-3.0 * d);
    };
    if (t < 0.0) return 0.0f;
    // While held, the decay closes about 95% of the gap in env.decay seconds: with sustain 0.5 the
    // level is then about 0.525. The release below starts from the level reached at `held`, so a
    // note let go during its attack does not jump.
    if (t < held) return static_cast<float>(level_while_held(t));
    const double r = (t - held) / std::max(env.release, 1e-6);
    if (r >= 1.0) return 0.0f;
    // A cosine release reaches zero with zero slope: no click at the note's end.
    return static_cast<float>(level_while_held(held) * (0.5 + 0.5 * std::cos(std::numbers::pi * r)));
}

float strike(double t, double attack, double tau) {
    if (t < 0.0) return 0.0f;
    const double rise = t < attack ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack) : 1.0;
    return static_cast<float>(rise * std::exp(-t / tau));
}

float triangle(double phase) {
    // Taking the floor wraps negative phases too. Phases 0, 0.25, 0.5 and 0.75 give -1, 0, 1 and
    // 0.
    const double p = phase - std::floor(phase);
    return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
}

float soft_square(double phase, double hardness) {
    // Dividing by tanh(hardness) keeps the peaks at 1 however hard the shape; hardness must not be
    // zero.
    return static_cast<float>(std::tanh(hardness * std::sin(kTau * phase)) / std::tanh(hardness));
}

Phasor::Phasor(double hz, double phase)
    : re_(std::cos(kTau * phase)),
      im_(std::sin(kTau * phase)),
      c_(std::cos(kTau * hz / kRate)),
      s_(std::sin(kTau * hz / kRate)) {}

float Sine::next(double hz) {
    const float out = static_cast<float>(std::sin(kTau * phase_));
    // Adding up phase lets the pitch change every frame without a jump, and the wrap keeps the sum
    // small and precise.
    phase_ += hz / kRate;
    phase_ -= std::floor(phase_);
    return out;
}

Signal modes(double hz, std::initializer_list<Mode> list, double seconds, double attack) {
    Signal out(frames_in(seconds), 0.0f);
    for (const Mode& mode : list) {
        const double f = hz * mode.ratio;
        if (f > 16000.0) continue;
        Phasor osc(f);
        // Stop each mode once it has died away (-80 dB), which keeps long notes cheap.
        const std::size_t n = std::min(out.size(), frames_in(mode.tau * 9.2 + attack));
        // Multiplying by this each frame gives exp(-t / tau) without an exp call per sample.
        const double fall = std::exp(-1.0 / (mode.tau * kRate));
        double level = mode.gain;
        const std::size_t rise = std::max<std::size_t>(1, frames_in(attack));
        for (std::size_t i = 0; i < n; ++i) {
            const double shape = i < rise ? 0.5 - 0.5 * std::cos(std::numbers::pi * i / rise) : 1.0;
            out[i] += static_cast<float>(level * shape) * osc.next();
            level *= fall;
        }
    }
    // The note is cut where it has nearly died away; a cosine over the last fifth hides the cut.
    const std::size_t tail = out.size() / 5;
    for (std::size_t i = 0; i < tail; ++i)
        out[out.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * (i + 0.5) / tail));
    return out;
}

void OnePole::set(double hz) {
    a_ = static_cast<float>(1.0 - std::exp(-kTau * std::clamp(hz, 1.0, 0.49 * kRate) / kRate));
}

void Svf::set(double hz, double q) {
    // The tangent grows without bound towards half the sample rate, so the cutoff is held below
    // it.
    const double g = std::tan(std::numbers::pi * std::clamp(hz, 10.0, 0.45 * kRate) / kRate);
    const double k = 1.0 / std::max(q, 0.05);
    const double a1 = 1.0 / (1.0 + g * (g + k));
    k_ = static_cast<float>(k);
    a1_ = static_cast<float>(a1);
    a2_ = static_cast<float>(g * a1);
    a3_ = static_cast<float>(g * g * a1);
}

Svf::Out Svf::step(float x) {
    const float v3 = x - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    // Both states must be updated on every sample. The third output is the remainder, so v2 + k_ *
    // v1 plus it gives back the input.
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    return {v2, v1, x - k_ * v1 - v2};
}

}  // namespace baker::sounds
