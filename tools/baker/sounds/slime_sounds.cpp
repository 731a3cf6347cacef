// The slime toy: a gooey squish loop for while a finger kneads, a wet plop
// when it lets go, bubble and bubble-wrap pops and the scrape of cut soap.
#include <cmath>
#include <numbers>

#include "dsp.h"
#include "instruments.h"
#include "recipes.h"
#include "space.h"

namespace baker::sounds {

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

// Smoothly varying random level, a new value every `grain` seconds: the grit of a scrape.
Signal grit(double seconds, double grain, Rng& rng) {
    Signal out(frames_in(seconds));
    const std::size_t step = std::max<std::size_t>(1, frames_in(grain));
    double from = rng.uniform(), to = rng.uniform();
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i % step == 0) {
            from = to;
            to = rng.uniform();
        }
        const double u = static_cast<double>(i % step) / step;
        out[i] = static_cast<float>(from + (to - from) * (0.5 - 0.5 * std::cos(std::numbers::pi * u)));
    }
    return out;
}

// Two squeezes a loop: a resonant band of noise that opens and swells with each
// squeeze, with little wet bubbles squelching out near the peaks.
Sound squish_loop() {
    Rng rng(51);
    const std::size_t n = frames_in(2.0);
    Mix mix(n, 1, true);
    Signal goo = white_noise(n, rng);
    Svf band;
    OnePole soft(1200.0);
    process_loop(goo, [&](float x, std::size_t i) {
        const double squeeze = 0.5 - 0.5 * std::cos(kTau * 2.0 * i / n);
        band.set(260.0 + 620.0 * squeeze, 3.5);
        return soft.lowpass(band.step(x).band) * static_cast<float>(0.25 + 0.75 * squeeze);
    });
    mix.place(goo, 0, 1.0f, 0, 0.2f);
    for (int i = 0; i < 10; ++i) {
        // Bubbles cluster round the squeezes at 0.5 s and 1.5 s.
        const double when = (i % 2 == 0 ? 0.5 : 1.5) + rng.range(-0.35, 0.35);
        const double from = rng.range(140, 260);
        const auto velocity = static_cast<float>(rng.range(0.4, 0.8));
        mix.place(blip(from, from * rng.range(1.8, 2.6), rng.range(0.05, 0.09), velocity), frame_at(when), 0.5f, 0, 0.2f);
    }
    Sound sound = mix.render(Space{.room = {0.3, 0.6}, .reverb = 0.2});
    finish_loop(sound, -4.0);
    return sound;
}

Sound slime_release() {
    Rng rng(52);
    Mix mix(frames_in(0.45), 1, false);
    // The goo peeling off: a short squelch falling in pitch ...
    Signal squelch = white_noise(frames_in(0.09), rng);
    Svf band;
    process(squelch, [&](float x, std::size_t i) {
        const double t = static_cast<double>(i) / kRate;
        band.set(900.0 * std::exp(-t / 0.05) + 250.0, 3.0);
        return band.step(x).band * strike(t, 0.01, 0.03);
    });
    mix.place(squelch, 0, 1.2f, 0, 0.2f);
    // ... then the plop: a rising bubble over a low thump.
    mix.place(blip(170, 520, 0.13, 1.0f), frame_at(0.06), 0.9f, 0, 0.25f);
    mix.place(blip(120, 70, 0.1, 0.8f), frame_at(0.06), 0.6f);
    Sound sound = mix.render(Space{.room = {0.3, 0.5}, .reverb = 0.2});
    finish_one_shot(sound, -3.0, 0.002, 0.12);
    return sound;
}

Sound bubble_pop(double from_hz, double seconds, std::uint64_t seed) {
    Rng rng(seed);
    Mix mix(frames_in(seconds + 0.06), 1, false);
    Signal puff = white_noise(frames_in(0.006), rng);
    Svf air(5000.0, 0.7);
    process(puff, [&](float x, std::size_t i) { return air.step(x).band * strike(i / double(kRate), 0.0005, 0.0015); });
    mix.place(puff, 0, 0.4f);
    mix.place(blip(from_hz, from_hz * 2.0, seconds, 1.0f), 0, 1.0f, 0, 0.25f);
    Sound sound = mix.render(Space{.room = {0.2, 0.5}, .reverb = 0.15});
    finish_one_shot(sound, -3.0, 0.001, 0.03);
    return sound;
}

// A crisp snap of air rounded off by the plastic's own ring.
Sound wrap_pop() {
    Rng rng(54);
    Mix mix(frames_in(0.12), 1, false);
    Signal snap = white_noise(frames_in(0.03), rng);
    Svf band(2300.0, 1.0);
    OnePole soft(6000.0);
    process(snap, [&](float x, std::size_t i) {
        return soft.lowpass(band.step(x).band) * strike(i / double(kRate), 0.0004, 0.0025);
    });
    mix.place(snap, 0, 1.5f);
    mix.place(modes(1750.0, {{1.0, 1.0, 0.008}, {1.6, 0.4, 0.005}}, 0.05, 0.0005), 0, 0.35f);
    mix.place(modes(280.0, {{1.0, 1.0, 0.012}}, 0.06, 0.001), 0, 0.5f);
    Sound sound = mix.render(Space{.room = {0.2, 0.5}, .reverb = 0.12});
    finish_one_shot(sound, -3.0, 0.0005, 0.03);
    return sound;
}

// A knife drawn through soap: gritty filtered noise, darker as the cut goes on.
Sound soap_cut() {
    Rng rng(55);
    const double length = 0.6;
    Mix mix(frames_in(length), 1, false);
    Signal scrape = white_noise(frames_in(length), rng);
    const Signal texture = grit(length, 0.011, rng);
    Svf band;
    OnePole body(500.0), soft1(4500.0), soft2(4500.0);
    const Adsr env{0.06, 0.2, 0.8, 0.15};
    process(scrape, [&](float x, std::size_t i) {
        const double t = static_cast<double>(i) / kRate;
        band.set(2600.0 - 1100.0 * t / length, 0.9);
        const float level = adsr(env, t, length - 0.15) * (0.35f + 0.65f * texture[i]);
        return soft2.lowpass(soft1.lowpass(band.step(x).band + 0.6f * body.lowpass(x))) * level;
    });
    mix.place(scrape, 0, 1.0f, 0, 0.2f);
    Sound sound = mix.render(Space{.room = {0.2, 0.6}, .reverb = 0.15});
    finish_one_shot(sound, -5.0, 0.005, 0.08);
    return sound;
}

}  // namespace

std::vector<Recipe> slime_recipes() {
    return {
        {"Squish_Loop", squish_loop},
        {"Slime_Release", slime_release},
        {"Bubble_Pop1", [] { return bubble_pop(650.0, 0.07, 531); }},
        {"Bubble_Pop2", [] { return bubble_pop(430.0, 0.09, 532); }},
        {"Bubble_Pop3", [] { return bubble_pop(980.0, 0.06, 533); }},
        {"Wrap_Pop", wrap_pop},
        {"Soap_Cut", soap_cut},
    };
}

}  // namespace baker::sounds
