// The slime toy's smaller plays: two more ambient loops for the sound board
// (a babbling stream and a music-box lullaby), more bubble-wrap pops of
// other pitches, the soft ticks of soap shavings landing and a squishy toy's squeeze.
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

// Water over stones: a bright rushing bed that wavers a whole number of times a
// loop, and hundreds of little bubbly blips rising out of it.
Sound stream() {
    Rng rng(71);
    Mix mix(frames_in(kLoopSeconds), 2, true);
    const std::size_t n = mix.frames();
    for (int side = 0; side < 2; ++side) {
        Signal bed = white_noise(n, rng);
        Svf rush;
        OnePole soft(5000.0);
        process_loop(bed, [&](float x, std::size_t i) {
            const double u = static_cast<double>(i) / n;
            const double waver = 0.5 + 0.25 * std::sin(kTau * (3 * u + 0.2 * side)) + 0.25 * std::sin(kTau * 7 * u);
            rush.set(900.0 + 900.0 * waver, 0.8);
            return soft.lowpass(rush.step(x).band) * static_cast<float>(0.6 + 0.4 * waver);
        });
        mix.place(bed, 0, 0.45f, side == 0 ? -1.0f : 1.0f, 0.15f);
    }
    for (int k = 0; k < 420; ++k) {
        const double f = rng.range(500, 1500);
        mix.place(blip(f, f * rng.range(1.6, 2.6), rng.range(0.02, 0.05), static_cast<float>(rng.range(0.1, 0.45))),
                  frame_at(rng.range(0, kLoopSeconds)), 0.35f, static_cast<float>(rng.range(-0.8, 0.8)), 0.25f);
    }
    Sound sound = mix.render(Space{.room = {0.5, 0.5}, .reverb = 0.2});
    finish_loop_at_loudness(sound, -24.0, -4.0);
    return sound;
}

// A slow lullaby on a music box, four bars of 2.5 s that close back onto the first.
Sound music_box_lullaby() {
    Mix mix(frames_in(kLoopSeconds), 2, true);
    // C major, 3/4 at 72 beats a minute: (beat, midi note) pairs.
    const double beat = 60.0 / 72.0;
    struct Note {
        double beat;
        int midi;
    };
    const Note tune[] = {{0, 76}, {1, 79}, {2, 84}, {3, 83}, {4, 79}, {5, 76}, {6, 77}, {7, 81},
                         {8, 84}, {9, 83}, {10, 79}, {11, 74}};
    const Note bass[] = {{0, 60}, {3, 55}, {6, 53}, {9, 55}};
    for (const Note& note : tune) mix.place(music_box(midi_hz(note.midi), 0.8f), frame_at(note.beat * beat), 0.55f, 0.25f, 0.35f);
    for (const Note& note : bass) {
        mix.place(music_box(midi_hz(note.midi), 0.6f), frame_at(note.beat * beat), 0.45f, -0.3f, 0.35f);
        mix.place(music_box(midi_hz(note.midi + 7), 0.4f), frame_at((note.beat + 1) * beat), 0.3f, -0.2f, 0.35f);
        mix.place(music_box(midi_hz(note.midi + 12), 0.4f), frame_at((note.beat + 2) * beat), 0.3f, -0.1f, 0.35f);
    }
    Sound sound = mix.render(Space{.room = {0.6, 0.4}, .reverb = 0.35});
    finish_loop_at_loudness(sound, -22.0, -4.0);
    return sound;
}

// A bubble-wrap pop: a snap of air tuned by `hz`, with the plastic's short ring.
Sound wrap_pop_at(double hz, double ring_hz, std::uint64_t seed) {
    Rng rng(seed);
    Mix mix(frames_in(0.12), 1, false);
    Signal snap = white_noise(frames_in(0.03), rng);
    Svf band(hz, 1.1);
    OnePole soft(6500.0);
    process(snap, [&](float x, std::size_t i) {
        return soft.lowpass(band.step(x).band) * strike(i / double(kRate), 0.0004, 0.0022);
    });
    mix.place(snap, 0, 1.5f);
    mix.place(modes(ring_hz, {{1.0, 1.0, 0.007}, {1.7, 0.35, 0.004}}, 0.05, 0.0005), 0, 0.3f);
    mix.place(modes(ring_hz / 6.0, {{1.0, 1.0, 0.01}}, 0.06, 0.001), 0, 0.45f);
    Sound sound = mix.render(Space{.room = {0.2, 0.5}, .reverb = 0.12});
    finish_one_shot(sound, -3.0, 0.0005, 0.03);
    return sound;
}

// A curl of soap landing: a tiny soft tick.
Sound shaving_tick(double hz, std::uint64_t seed) {
    Rng rng(seed);
    Mix mix(frames_in(0.08), 1, false);
    Signal tick = white_noise(frames_in(0.012), rng);
    Svf band(hz, 1.4);
    process(tick, [&](float x, std::size_t i) { return band.step(x).band * strike(i / double(kRate), 0.0005, 0.003); });
    mix.place(tick, 0, 1.0f, 0, 0.1f);
    Sound sound = mix.render(Space{.room = {0.2, 0.6}, .reverb = 0.1});
    finish_one_shot(sound, -12.0, 0.0005, 0.02);
    return sound;
}

// A squishy toy squeezed in the hand: a soft rubbery "mmp" that sinks in pitch, with no hiss,
// quieter and rounder than the slime's wet squelch.
Sound squishy_squeeze() {
    Mix mix(frames_in(0.32), 1, false);
    mix.place(blip(330.0, 190.0, 0.26, 0.8f), 0, 0.9f);
    mix.place(blip(660.0, 400.0, 0.12, 0.3f), frame_at(0.01), 0.25f);
    Sound sound = mix.render(Space{.room = {0.2, 0.5}, .reverb = 0.08});
    finish_one_shot(sound, -9.0, 0.006, 0.06);
    return sound;
}

}  // namespace

std::vector<Recipe> plays_recipes() {
    return {
        {"Ambient_Stream", stream, 0.0f},
        {"Ambient_MusicBox", music_box_lullaby, 0.0f},
        {"Wrap_Pop2", [] { return wrap_pop_at(1900.0, 1450.0, 81); }},
        {"Wrap_Pop3", [] { return wrap_pop_at(2800.0, 2100.0, 82); }},
        {"Wrap_Pop4", [] { return wrap_pop_at(1500.0, 1150.0, 83); }},
        {"Bubble_Pop4", [] { return wrap_pop_at(1200.0, 820.0, 84); }},
        {"Shaving_Tick1", [] { return shaving_tick(2400.0, 85); }},
        {"Shaving_Tick2", [] { return shaving_tick(3100.0, 86); }},
        {"Squishy_Squeeze", squishy_squeeze},
    };
}

}  // namespace baker::sounds
