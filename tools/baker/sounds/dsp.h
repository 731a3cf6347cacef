// The synthesiser's building blocks: oscillators, envelopes and filters.
#pragma once

#include <cmath>
#include <cstddef>
#include <initializer_list>

#include "sound.h"

namespace baker::sounds {

/// The frame at `seconds`, as a signed offset for placing sounds.
long frame_at(double seconds);

/// `frames` of white noise, uniform in -1 .. 1.
Signal white_noise(std::size_t frames, Rng& rng);

/// Frequency of a MIDI note number (69 = A4 = 440 Hz); fractions bend the pitch.
double midi_hz(double midi);

/// Attack (raised cosine), decay to the sustain level, release after the
/// note is let go; all times in seconds, sustain as a level 0..1.
struct Adsr {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.08;
};

/// Envelope level at `t` seconds after the start of a note held for `held` seconds.
float adsr(const Adsr& env, double t, double held);

/// Level of a raised-cosine rise over `attack` seconds followed by an
/// exponential decay with time constant `tau`.
float strike(double t, double attack, double tau);

/// Triangle wave, phase in cycles.
float triangle(double phase);
/// A square with rounded edges (tanh of a sine); hardness 1 is near a sine, 6 near a square.
float soft_square(double phase, double hardness);

/// A sine of fixed frequency made by turning a phasor: exact and far cheaper than sin() per sample.
class Phasor {
public:
    explicit Phasor(double hz, double phase = 0.0);
    float next() {
        const double re = re_ * c_ - im_ * s_;
        im_ = re_ * s_ + im_ * c_;
        re_ = re;
        return static_cast<float>(im_);
    }

private:
    double re_, im_, c_, s_;
};

/// A sine whose frequency may change every sample.
class Sine {
public:
    explicit Sine(double phase = 0.0) : phase_(phase) {}
    float next(double hz);
    double phase() const { return phase_; }

private:
    double phase_;
};

/// One vibrating mode of a bar, tine or bell: frequency ratio to the
/// fundamental, level and decay time constant in seconds.
struct Mode {
    double ratio;
    double gain;
    double tau;
};

/// Sum of decaying sine modes over `seconds` (faded out over the last fifth);
/// modes above 16 kHz are left out.
Signal modes(double hz, std::initializer_list<Mode> list, double seconds, double attack);

/// One-pole low-pass (and its complementary high-pass), cutoff in Hz.
class OnePole {
public:
    explicit OnePole(double hz = 1000.0) { set(hz); }
    void set(double hz);
    float lowpass(float x) { return y_ += a_ * (x - y_); }
    float highpass(float x) { return x - lowpass(x); }

private:
    float a_ = 0.0f;
    float y_ = 0.0f;
};

/// State-variable filter (trapezoidal, stable under fast cutoff sweeps).
class Svf {
public:
    struct Out {
        float low, band, high;
    };
    Svf(double hz = 1000.0, double q = 0.707) { set(hz, q); }
    void set(double hz, double q);
    Out step(float x);

private:
    float k_ = 1.4f, a1_ = 0, a2_ = 0, a3_ = 0;
    float ic1_ = 0, ic2_ = 0;
};

/// Runs `step(sample, index)` over a one-shot signal, replacing each sample by its result.
template <class Step>
void process(Signal& signal, Step&& step) {
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] = step(signal[i], i);
}

/// The same for a looping signal: a first pass only warms the filter state so
/// that the kept second pass joins its own end seamlessly (tails wrap round).
/// `step` must depend on the index only through functions periodic in the length.
template <class Step>
void process_loop(Signal& signal, Step&& step) {
    for (std::size_t i = 0; i < signal.size(); ++i) step(signal[i], i);
    process(signal, step);
}

}  // namespace baker::sounds
