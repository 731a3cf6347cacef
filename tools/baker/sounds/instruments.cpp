/*
 * Renders single notes and noises into mono buffers by three routes: decaying partials summed by
 * modes(), oscillators or a string loop run frame by frame under an envelope, and random noise
 * shaped by filters. Where a function takes a velocity, it ends as a plain gain on the finished
 * buffer; marimba and pluck also let it change the tone. No state is kept between calls apart from
 * the caller's Rng, so the order of calls that share one decides how each sounds.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "dsp.h"

namespace baker::sounds {

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

void scale(Signal& s, float gain) {
    for (float& x : s) x *= gain;
}

// A raised-cosine fade over the last `seconds`, so that a cut tail does not click.
void taper(Signal& s, double seconds) {
    // The min keeps the backward index inside a signal shorter than the fade, and an empty signal
    // gives n = 0, which skips the loop and its division. With n = 4 the last frame is scaled by
    // about 0.04, and those before it by 0.31, 0.69 and 0.96.
    const std::size_t n = std::min(s.size(), frames_in(seconds));
    for (std::size_t i = 0; i < n; ++i)
        s[s.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * (i + 0.5) / n));
}

// A seed from the pitch, so that a note's breath or knock is the same on every bake.
std::uint64_t seed_of(double hz) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &hz, sizeof bits);
    return bits;
}

}  // namespace

Signal marimba(double hz, float velocity, double brightness) {
    // Higher bars die sooner: 262 Hz gives 0.5 s and 1048 Hz gives 0.25 s. The note lasts five
    // time constants, by which time the fundamental is under 1% of its peak.
    const double tau = std::clamp(0.5 * std::sqrt(262.0 / hz), 0.12, 0.9);
    // A soft stroke is duller as well as quieter: velocity 0.5 leaves the upper partials 0.8 of
    // `brightness`, before the overall gain.
    const double b = brightness * (0.6 + 0.4 * velocity);
    Signal out = modes(hz,
                       {{1.0, 1.0, tau},
                        {3.93, 0.22 * b, tau * 0.22},
                        {9.2, 0.06 * b, tau * 0.08},
                        {15.7, 0.02 * b, 0.006}},
                       tau * 5.0, 0.0015);
    scale(out, velocity);
    return out;
}

Signal music_box(double hz, float velocity) {
    const double tau = std::clamp(0.8 * std::sqrt(523.0 / hz), 0.4, 1.2);
    // The partial at 1.0031 beats slowly against the fundamental, which makes the shimmer: at 523
    // Hz the two are 1.6 Hz apart.
    Signal out = modes(hz,
                       {{1.0, 0.8, tau},
                        {1.0031, 0.2, tau * 0.9},
                        {2.0, 0.14, tau * 0.4},
                        {5.4, 0.08, tau * 0.1},
                        {11.3, 0.025, 0.03}},
                       tau * 4.0, 0.001);
    scale(out, velocity);
    return out;
}

Signal glockenspiel(double hz, float velocity, double ring) {
    // Decay follows `ring` alone, not the pitch: 0.5 gives a time constant of 0.35 s and a signal
    // of 1.75 s.
    const double tau = 0.7 * ring;
    Signal out = modes(hz,
                       {{1.0, 0.8, tau}, {2.76, 0.3, tau * 0.35}, {5.4, 0.12, tau * 0.15}, {8.93, 0.05, tau * 0.08}},
                       tau * 5.0, 0.0008);
    scale(out, velocity);
    return out;
}

Signal pluck(double hz, double held, float velocity, Rng& rng) {
    const double period = kRate / hz;
    // The loop delays n frames, half a frame in the averaging filter and d in the all-pass.
    const int n = std::max(2, static_cast<int>(std::floor(period - 0.6)));
    // The 0.6 above keeps d between 0.1 and 1.1 unless n is held at 2, so the all-pass supplies
    // the fraction of a frame that the line cannot. A period of 100.3 frames gives n = 99, d = 0.8
    // and ap = 0.11.
    const double d = period - 0.5 - n;
    const auto ap = static_cast<float>((1.0 - d) / (1.0 + d));
    // Gain per trip round the loop: 1.6 * hz trips, which take 1.6 s, multiply to 0.001, a fall of
    // 60 dB at any pitch.
    const auto rho = static_cast<float>(std::pow(10.0, -3.0 / (1.6 * hz)));

    // Excitation: soft noise, plucked a fifth of the way along (which thins the harmonics), without DC.
    std::vector<float> line(static_cast<std::size_t>(n));
    OnePole soft1(700.0 + 1800.0 * velocity), soft2(700.0 + 1800.0 * velocity);
    for (float& x : line) x = soft2.lowpass(soft1.lowpass(rng.bipolar()));
    const int pos_at = n / 5;
    std::vector<float> plucked(line.size());
    for (int i = 0; i < n; ++i) plucked[i] = line[i] - 0.8f * line[(i + n - pos_at) % n];
    float mean = 0.0f;
    for (float x : plucked) mean += x / n;
    // The loop filters pass a constant offset at full gain, so one left in the line would fade
    // only as slowly as rho allows.
    for (int i = 0; i < n; ++i) line[i] = plucked[i] - mean;

    const double release = 0.07;
    // By 2.2 s the string has lost over 80 dB, so a longer hold adds no frames.
    const double length = std::min(held, 2.2) + release;
    Signal out(frames_in(length));
    std::size_t pos = 0;
    float last = 0.0f, ap_x = 0.0f, ap_y = 0.0f;
    Svf body(2800.0, 0.6);
    // A 3 ms rise takes the edge off the pick: softer, rounder strums.
    Adsr gate{0.003, 0.001, 1.0, release};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float cur = line[pos];
        const float avg = 0.5f * (cur + last);
        last = cur;
        const float y = ap * avg + ap_x - ap * ap_y;
        ap_x = avg;
        ap_y = y;
        line[pos] = y * rho;
        if (++pos == line.size()) pos = 0;
        // The body filter sits outside the loop: it colours what is heard without touching the
        // tuning or decay.
        out[i] = body.step(cur).low * adsr(gate, static_cast<double>(i) / kRate, held);
    }
    scale(out, 2.4f * velocity);
    return out;
}

Signal bass(double hz, double held, float velocity) {
    const double release = 0.08;
    Signal out(frames_in(held + release));
    Phasor h1(hz), h2(2.0 * hz), h3(3.0 * hz);
    // With sustain at 1 the gate only rounds the start and the release; the strikes make the note
    // decay, upper harmonics first.
    const Adsr gate{0.006, 0.01, 1.0, release};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const float body = strike(t, 0.006, 1.1) * h1.next() + 0.3f * strike(t, 0.004, 0.3) * h2.next() +
                           0.1f * strike(t, 0.003, 0.12) * h3.next();
        out[i] = body * adsr(gate, t, held);
    }
    scale(out, velocity);
    return out;
}

Signal ocarina(double hz, double held, float velocity, double bend) {
    const double release = 0.12;
    Signal out(frames_in(held + release));
    Rng rng(seed_of(hz));
    Svf breath(2.0 * hz, 2.0);
    Sine tone;
    const Adsr env{0.045, 0.25, 0.8, release};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double vib_depth = 0.004 * std::clamp((t - 0.15) / 0.3, 0.0, 1.0);
        // Starts at half of `held`, is complete at `held` and stays there through the release.
        // With bend -0.7 and held 0.55 the pitch begins to sink at 0.275 s and ends at 0.96 of
        // `hz`. `held` must be above zero, since it divides.
        const double glide = bend * std::clamp((t - 0.5 * held) / (0.5 * held), 0.0, 1.0);
        const double f = hz * std::pow(2.0, glide / 12.0) * (1.0 + vib_depth * std::sin(kTau * 5.2 * t));
        // Read before next() advances it, so the note starts at phase 0. The harmonics are built
        // from this one phase and stay locked to the fundamental through vibrato and glide.
        const double phase = tone.phase();
        tone.next(f);
        const double a = kTau * phase;
        const float voice =
            static_cast<float>(std::sin(a) + 0.12 * std::sin(2.0 * a) + 0.05 * std::sin(3.0 * a));
        out[i] = (voice + 0.06f * breath.step(rng.bipolar()).band) * adsr(env, t, held);
    }
    scale(out, 0.9f * velocity);
    return out;
}

Signal pad(double hz, double held, float velocity) {
    const double release = 0.6;
    Signal out(frames_in(held + release));
    OnePole warm1(1400.0), warm2(1400.0);
    const Adsr env{0.25, 0.6, 0.75, release};
    const double step = hz / kRate;
    // Nearly in phase at the start: the detuning then drifts them into a slow chorus.
    double p1 = 0.0, p2 = 0.04, p3 = 0.09;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // One rounded square among the triangles adds a little reedy warmth.
        const float v = (triangle(p1) + triangle(p2) + 0.7f * soft_square(p3, 1.5)) / 2.7f;
        p1 += step;
        p2 += step * 1.003;
        p3 += step * 0.997;
        out[i] = warm2.lowpass(warm1.lowpass(v)) * adsr(env, t, held);
    }
    scale(out, velocity);
    return out;
}

Signal kick(float velocity) {
    Signal out(frames_in(0.35));
    Sine body;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The pitch drops from 118 Hz towards 48 Hz and is at about 74 Hz after 30 ms.
        out[i] = body.next(48.0 + 70.0 * std::exp(-t / 0.03)) * strike(t, 0.002, 0.09);
    }
    taper(out, 0.1);
    scale(out, velocity);
    return out;
}

Signal shaker(float velocity, Rng& rng) {
    Signal out(frames_in(0.12));
    Svf air(6500.0, 0.8);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        out[i] = air.step(rng.bipolar()).high * strike(t, 0.006, 0.028);
    }
    taper(out, 0.04);
    scale(out, 2.5f * velocity);
    return out;
}

Signal woodblock(double hz, float velocity, Rng& rng) {
    Signal out = modes(hz, {{1.0, 1.0, 0.035}, {2.63, 0.3, 0.012}, {4.8, 0.08, 0.005}}, 0.18, 0.0006);
    Svf knock(2.0 * hz, 1.5);
    // These 4 ms of noise are added onto the 0.18 s body, so the index stays inside it.
    for (std::size_t i = 0; i < frames_in(0.004); ++i)
        out[i] += 0.25f * knock.step(rng.bipolar()).band * strike(i / double(kRate), 0.0003, 0.0012);
    scale(out, velocity);
    return out;
}

Signal clap(float velocity, Rng& rng) {
    Signal out(frames_in(0.2));
    Svf hands(1400.0, 0.9);
    OnePole soft(4000.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // A clap is a few hands meeting a few milliseconds apart, then the room.
        const float bursts = strike(t, 0.0005, 0.004) + 0.8f * strike(t - 0.009, 0.0005, 0.004) +
                             0.6f * strike(t - 0.018, 0.0005, 0.035);
        // The envelope comes after the filters, so their ringing cannot blur the gaps between
        // bursts. The two later strikes are given negative times until their hands land and must
        // be silent there.
        out[i] = soft.lowpass(hands.step(rng.bipolar()).band) * bursts;
    }
    taper(out, 0.05);
    scale(out, 7.0f * velocity);
    return out;
}

Signal blip(double from_hz, double to_hz, double seconds, float velocity) {
    Signal out(frames_in(seconds));
    Sine tone;
    const double n = static_cast<double>(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double u = i / n;
        // Equal ratios with a square root, so the glide is quickest at first: from 420 to 950 Hz,
        // a quarter of the way through is already at 632 Hz. Both frequencies must be above zero.
        const double hz = from_hz * std::pow(to_hz / from_hz, std::sqrt(u));
        const double fade = 0.5 + 0.5 * std::cos(std::numbers::pi * u);
        out[i] = tone.next(hz) * strike(i / double(kRate), 0.002, seconds * 0.45) * static_cast<float>(fade);
    }
    scale(out, velocity);
    return out;
}

Signal noise_band(double seconds, double hz, double q, Rng& rng) {
    Signal out(frames_in(seconds));
    Svf band(hz, q);
    // No envelope or fade is applied; shaping the ends is left to the caller.
    for (float& x : out) x = band.step(rng.bipolar()).band;
    return out;
}

}  // namespace baker::sounds
