// Each slime type's own pair of sounds: a squish loop while kneading and a
// plop when the last finger lets go. The types differ in how wet, deep, airy
// or crackly they are; the cloud slime lets go without a sound.
#include <cmath>
#include <numbers>

#include "dsp.h"
#include "instruments.h"
#include "recipes.h"
#include "space.h"

namespace baker::sounds {

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

struct Goo {
    const char* name;
    std::uint64_t seed;
    double low_hz, sweep_hz;  ///< the squeeze band opens from low to low + sweep
    double q;                 ///< how resonant (wet) the squeeze is
    int bubbles;              ///< wet bubbles per loop
    double bubble_hz;         ///< their lowest pitch
    int crackles;             ///< tiny dry clicks (crunchy beads)
    double air;               ///< breathy hiss (fluffy, cloud)
    double plop_hz;           ///< release plop; 0 = no release sound
    double plop_rise;         ///< how far the plop's pitch rises
};

constexpr Goo kGoos[] = {
    {"Jelly", 71, 260, 620, 3.5, 10, 150, 0, 0.0, 170, 3.0},
    {"Glossy", 72, 320, 760, 4.5, 12, 190, 0, 0.0, 210, 3.2},
    {"Butter", 73, 180, 380, 2.2, 5, 110, 0, 0.1, 120, 2.0},
    {"Cloud", 74, 420, 900, 1.2, 2, 260, 0, 0.5, 0, 0},
    {"Clear", 75, 360, 820, 5.5, 14, 220, 0, 0.0, 240, 3.6},
    {"Glitter", 76, 300, 700, 3.8, 9, 200, 12, 0.0, 200, 3.0},
    {"Crunchy", 77, 240, 520, 2.0, 4, 160, 70, 0.05, 150, 2.4},
    {"Fluffy", 78, 220, 480, 1.6, 4, 140, 0, 0.35, 130, 1.8},
    {"Metallic", 79, 420, 1000, 7.0, 8, 300, 6, 0.0, 280, 2.6},
    {"Galaxy", 80, 200, 540, 4.0, 10, 120, 0, 0.1, 140, 4.0},
};

// Two squeezes a loop: a band of noise that opens with each squeeze, bubbles near the peaks,
// clicks for beads and a breath of air for the soft types.
Sound loop_of(const Goo& g) {
    Rng rng(g.seed);
    const std::size_t n = frames_in(2.0);
    Mix mix(n, 1, true);
    Signal goo = white_noise(n, rng);
    Svf band;
    OnePole soft(1400.0), breath(5000.0);
    process_loop(goo, [&](float x, std::size_t i) {
        const double squeeze = 0.5 - 0.5 * std::cos(kTau * 2.0 * i / n);
        band.set(g.low_hz + g.sweep_hz * squeeze, g.q);
        const float wet = soft.lowpass(band.step(x).band);
        const float air = breath.lowpass(x) * static_cast<float>(g.air);
        return (wet + air) * static_cast<float>(0.25 + 0.75 * squeeze);
    });
    mix.place(goo, 0, 1.0f, 0, 0.2f);
    for (int i = 0; i < g.bubbles; ++i) {
        const double when = (i % 2 == 0 ? 0.5 : 1.5) + rng.range(-0.35, 0.35);
        const double from = g.bubble_hz * rng.range(0.9, 1.7);
        const auto velocity = static_cast<float>(rng.range(0.4, 0.8));
        mix.place(blip(from, from * rng.range(1.8, 2.6), rng.range(0.05, 0.09), velocity), frame_at(when), 0.5f, 0,
                  0.2f);
    }
    for (int i = 0; i < g.crackles; ++i) {
        Signal click = white_noise(frames_in(0.004), rng);
        Svf bright(rng.range(2500, 5200), 1.5);
        process(click, [&](float x, std::size_t k) { return bright.step(x).band * strike(k / double(kRate), 0.0002, 0.001); });
        mix.place(click, frame_at(rng.range(0.0, 1.99)), static_cast<float>(rng.range(0.5, 1.1)), 0, 0.1f);
    }
    Sound sound = mix.render(Space{.room = {0.3, 0.6}, .reverb = 0.2});
    finish_loop(sound, -4.0);
    return sound;
}

// The goo peeling off, then the plop: a rising bubble over a low thump.
Sound release_of(const Goo& g) {
    Rng rng(g.seed + 100);
    Mix mix(frames_in(0.45), 1, false);
    Signal squelch = white_noise(frames_in(0.09), rng);
    Svf band;
    process(squelch, [&](float x, std::size_t i) {
        const double t = static_cast<double>(i) / kRate;
        band.set((g.low_hz * 3.4) * std::exp(-t / 0.05) + g.low_hz, g.q * 0.8);
        return band.step(x).band * strike(t, 0.01, 0.03);
    });
    mix.place(squelch, 0, 1.2f, 0, 0.2f);
    mix.place(blip(g.plop_hz, g.plop_hz * g.plop_rise, 0.13, 1.0f), frame_at(0.06), 0.9f, 0, 0.25f);
    mix.place(blip(g.plop_hz * 0.7, g.plop_hz * 0.4, 0.1, 0.8f), frame_at(0.06), 0.6f);
    Sound sound = mix.render(Space{.room = {0.3, 0.5}, .reverb = 0.2});
    finish_one_shot(sound, -3.0, 0.002, 0.12);
    return sound;
}

}  // namespace

std::vector<Recipe> slime_type_recipes() {
    std::vector<Recipe> out;
    for (const Goo& g : kGoos) {
        out.push_back({std::string("Slime_") + g.name + "_Loop", [&g] { return loop_of(g); }});
        if (g.plop_hz > 0) out.push_back({std::string("Slime_") + g.name + "_Release", [&g] { return release_of(g); }});
    }
    return out;
}

}  // namespace baker::sounds
