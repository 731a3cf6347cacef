// Ten-second stereo ambient loops for the slime toy. Every bed of noise is
// filtered round the loop and every event wraps, so the join is inaudible;
// anything that changes over time does so a whole number of times a loop.
#include <cmath>
#include <numbers>

#include "dsp.h"
#include "instruments.h"
#include "recipes.h"
#include "space.h"

namespace baker::sounds {

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;
constexpr double kLoopSeconds = 10.0;

// A slow periodic wobble in 0..1 made of sines that fit the loop a whole number of times.
double wobble(std::size_t i, std::size_t n, double phase, std::initializer_list<int> cycles) {
    const double u = static_cast<double>(i) / n;
    double sum = 0.0, weight = 1.0, total = 0.0;
    for (int c : cycles) {
        sum += weight * std::sin(kTau * (c * u + phase * c * 0.37));
        total += weight;
        weight *= 0.6;
    }
    return 0.5 + 0.5 * sum / total;
}

// A sine gliding from f0 to f1 with a smooth rise and fall: one bird note or one cricket pulse.
Signal sweep(double f0, double f1, double seconds, float velocity, double warble_hz = 0.0, double warble_depth = 0.0) {
    Signal out(frames_in(seconds));
    Sine tone;
    const double n = static_cast<double>(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double u = i / n;
        const double t = i / double(kRate);
        const double hz = f0 * std::pow(f1 / f0, u) + warble_depth * std::sin(kTau * warble_hz * t);
        const double shape = std::sin(std::numbers::pi * u);
        out[i] = velocity * static_cast<float>(shape * shape) * tone.next(hz);
    }
    return out;
}

// A stereo bed: independent noise on each side shaped by `shape(noise, index, side)`.
template <class Shape>
void add_bed(Mix& mix, Rng& rng, float gain, float reverb, Shape&& shape) {
    for (int side = 0; side < 2; ++side) {
        Signal bed = white_noise(mix.frames(), rng);
        process_loop(bed, [&](float x, std::size_t i) { return shape(x, i, side); });
        mix.place(bed, 0, gain, side == 0 ? -1.0f : 1.0f, reverb);
    }
}

Sound finish(const Mix& mix, const Space& space) {
    Sound sound = mix.render(space);
    finish_loop_at_loudness(sound, -24.0, -4.0);
    return sound;
}

Sound rain() {
    Rng rng(61);
    Mix mix(frames_in(kLoopSeconds), 2, true);
    const std::size_t n = mix.frames();
    Svf hiss[2] = {Svf(3200, 0.6), Svf(3200, 0.6)};
    OnePole low[2] = {OnePole(350), OnePole(350)};
    add_bed(mix, rng, 0.5f, 0.2f, [&](float x, std::size_t i, int side) {
        const double swell = 0.8 + 0.2 * wobble(i, n, side, {1, 3, 4});
        return static_cast<float>(swell) * (hiss[side].step(x).low - low[side].lowpass(x) * 0.7f);
    });
    // Many tiny drops near and far, and a few fat ones.
    for (int k = 0; k < 700; ++k) {
        const double f = rng.range(2200, 5500);
        mix.place(sweep(f, f * 1.25, rng.range(0.006, 0.016), static_cast<float>(rng.range(0.05, 0.3))),
                  frame_at(rng.range(0, kLoopSeconds)), 0.5f, static_cast<float>(rng.range(-0.9, 0.9)), 0.3f);
    }
    for (int k = 0; k < 40; ++k) {
        const double f = rng.range(700, 1400);
        mix.place(blip(f, f * 1.6, rng.range(0.02, 0.04), static_cast<float>(rng.range(0.15, 0.4))),
                  frame_at(rng.range(0, kLoopSeconds)), 0.4f, static_cast<float>(rng.range(-0.7, 0.7)), 0.3f);
    }
    return finish(mix, Space{.room = {0.5, 0.5}, .reverb = 0.25});
}

// Three waves a loop, each rising, breaking and washing back with a fizz.
Sound waves() {
    Rng rng(62);
    Mix mix(frames_in(kLoopSeconds), 2, true);
    const std::size_t n = mix.frames();
    Signal swell(n, 0.0f);
    const double starts[] = {0.0, 3.6, 6.5};
    for (double start : starts) {
        Signal wave(frames_in(6.0));
        for (std::size_t i = 0; i < wave.size(); ++i) {
            const double t = i / double(kRate);
            const double rise = t < 1.6 ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / 1.6) : 1.0;
            wave[i] = static_cast<float>(rise * std::exp(-std::max(0.0, t - 1.6) / 1.1));
        }
        add(swell, wave, frame_at(start), 1.0f, true);
    }
    Svf surf[2], fizz[2] = {Svf(3500, 0.5), Svf(3500, 0.5)};
    add_bed(mix, rng, 0.6f, 0.15f, [&](float x, std::size_t i, int side) {
        // The right side hears each wave a little later, as if it ran along the shore.
        const float s = swell[(i + n - static_cast<std::size_t>(side) * frames_in(0.25)) % n];
        surf[side].set(300.0 + 1500.0 * s, 0.6);
        return (0.15f + s) * surf[side].step(x).low + 0.3f * s * s * fizz[side].step(x).band;
    });
    return finish(mix, Space{.room = {0.6, 0.5}, .reverb = 0.2});
}

// A few garden birds far and near over a hush of leaves.
Sound birds() {
    Rng rng(63);
    Mix mix(frames_in(kLoopSeconds), 2, true);
    OnePole leaves[2] = {OnePole(900), OnePole(900)};
    add_bed(mix, rng, 0.06f, 0.2f, [&](float x, std::size_t, int side) { return leaves[side].lowpass(x); });
    auto pan = [&] { return static_cast<float>(rng.range(-0.8, 0.8)); };
    // Tweets: quick falling notes in a little run.
    for (double when : {0.4, 3.1, 6.0, 8.4}) {
        const float p = pan();
        const int count = 3 + static_cast<int>(rng.range(0, 3));
        const double top = rng.range(3800, 4800);
        for (int k = 0; k < count; ++k)
            mix.place(sweep(top, top * 0.7, 0.055, 0.7f), frame_at(when + 0.09 * k), 0.6f, p, 0.35f);
    }
    // Whistles: a rising and a falling note, like a question and its answer.
    for (double when : {1.6, 7.1}) {
        const float p = pan();
        const double base = rng.range(2000, 2600);
        mix.place(sweep(base, base * 1.5, 0.16, 0.6f), frame_at(when), 0.6f, p, 0.4f);
        mix.place(sweep(base * 1.45, base * 1.1, 0.2, 0.55f), frame_at(when + 0.22), 0.6f, p, 0.4f);
    }
    // A distant trill.
    for (double when : {4.6, 9.3})
        mix.place(sweep(3600, 3300, 0.45, 0.35f, 28.0, 350.0), frame_at(when), 0.5f, pan(), 0.6f);
    return finish(mix, Space{.room = {0.7, 0.4}, .reverb = 0.3});
}

// Gusts rising and falling through a band of noise, with a faint whistle at the strongest.
Sound wind() {
    Rng rng(64);
    Mix mix(frames_in(kLoopSeconds), 2, true);
    const std::size_t n = mix.frames();
    Svf body[2], whistle[2];
    add_bed(mix, rng, 0.6f, 0.2f, [&](float x, std::size_t i, int side) {
        const double gust = wobble(i, n, 0.8 * side, {1, 2, 5, 9});
        body[side].set(350.0 + 700.0 * gust, 1.1);
        whistle[side].set(800.0 + 600.0 * gust, 9.0);
        const auto g = static_cast<float>(gust);
        return (0.2f + g) * body[side].step(x).band + 0.5f * g * g * g * whistle[side].step(x).band;
    });
    return finish(mix, Space{.room = {0.6, 0.5}, .reverb = 0.15});
}

// A hearth: a flickering low roar, a soft hiss, crackles and now and then a pop.
Sound fire() {
    Rng rng(65);
    Mix mix(frames_in(kLoopSeconds), 2, true);
    const std::size_t n = mix.frames();
    OnePole roar[2] = {OnePole(260), OnePole(260)};
    Svf hiss[2] = {Svf(3000, 0.5), Svf(3000, 0.5)};
    add_bed(mix, rng, 1.0f, 0.1f, [&](float x, std::size_t i, int side) {
        const auto flicker = static_cast<float>(0.5 + 0.5 * wobble(i, n, side, {7, 13, 23, 37}));
        return 1.6f * flicker * roar[side].lowpass(x) + 0.03f * hiss[side].step(x).band;
    });
    for (int k = 0; k < 320; ++k) {
        // Mostly faint crackles, a few louder ones.
        const double u = rng.uniform();
        const auto level = static_cast<float>(0.05 + 0.6 * u * u * u);
        Signal crackle = noise_band(0.006, rng.range(1500, 5000), 1.2, rng);
        process(crackle, [](float x, std::size_t i) { return x * strike(i / double(kRate), 0.0002, 0.0012); });
        mix.place(crackle, frame_at(rng.range(0, kLoopSeconds)), 3.0f * level, static_cast<float>(rng.range(-0.6, 0.6)),
                  0.2f);
    }
    for (int k = 0; k < 7; ++k)
        mix.place(blip(rng.range(300, 500), rng.range(150, 250), 0.05, 0.6f), frame_at(rng.range(0, kLoopSeconds)), 0.5f,
                  static_cast<float>(rng.range(-0.5, 0.5)), 0.2f);
    return finish(mix, Space{.room = {0.4, 0.5}, .reverb = 0.15});
}

// Crickets chirping at their own pace (each a whole number of chirps a loop) in a still night.
Sound night() {
    Rng rng(66);
    Mix mix(frames_in(kLoopSeconds), 2, true);
    OnePole hush[2] = {OnePole(400), OnePole(400)};
    add_bed(mix, rng, 0.08f, 0.1f, [&](float x, std::size_t, int side) { return hush[side].lowpass(x); });
    struct Cricket {
        double hz;
        int chirps;
        int pulses;
        float level, pan, reverb;
    };
    for (const Cricket& c : {Cricket{4500, 16, 3, 0.8f, -0.5f, 0.2f}, Cricket{4150, 13, 4, 0.6f, 0.55f, 0.3f},
                             Cricket{4850, 9, 3, 0.3f, 0.1f, 0.6f}}) {
        const double period = kLoopSeconds / c.chirps;
        const double offset = rng.range(0, period);
        for (int k = 0; k < c.chirps; ++k) {
            const double start = offset + k * period + rng.range(-0.01, 0.01);
            for (int p = 0; p < c.pulses; ++p)
                mix.place(sweep(c.hz, c.hz * 0.98, 0.014, 1.0f), frame_at(start + 0.026 * p), c.level, c.pan, c.reverb);
        }
    }
    return finish(mix, Space{.room = {0.7, 0.5}, .reverb = 0.3});
}

}  // namespace

std::vector<Recipe> ambience_recipes() {
    return {
        {"Ambient_Rain", rain},   {"Ambient_Waves", waves}, {"Ambient_Birds", birds},
        {"Ambient_Wind", wind},   {"Ambient_Fire", fire},   {"Ambient_Night", night},
    };
}

}  // namespace baker::sounds
