// Button clicks, the pop-up chime and the contest's jingles: short, soft and
// rounded, so that a young player can tap all day without tiring of them.
#include <cmath>

#include "dsp.h"
#include "instruments.h"
#include "recipes.h"
#include "score.h"
#include "space.h"

namespace baker::sounds {

namespace {

// Signed, so that offsets can be added to one another, but `seconds` itself must not be negative:
// the frame count it comes from is unsigned.
long at(double seconds) { return static_cast<long>(frames_in(seconds)); }
double hz(const char* note) { return midi_hz(note_number(note)); }

// A mono one-shot `seconds` long, built by `fill`, with a touch of room if asked.
template <class Fill>
Sound one_shot(double seconds, double fade_out, Space space, Fill&& fill, double peak_db = -3.0) {
    // The length is fixed before `fill` runs, whatever the notes need. The marimba click's G5
    // rings for about 1.4 s in a mix of 0.13 s, so `fade_out` has to hide the cut.
    Mix mix(frames_in(seconds), 1, false);
    fill(mix);
    Sound sound = mix.render(space);
    // Comes after the render, so that the peak level and the fades apply to the room's sound as
    // well as to the notes.
    finish_one_shot(sound, peak_db, 0.002, fade_out);
    return sound;
}

const Space kDry{.room = {}, .reverb = 0.0};

Sound click_bubble() {
    return one_shot(0.08, 0.02, kDry, [](Mix& m) { m.place(blip(420, 950, 0.08, 1.0f), 0, 1.0f); });
}

Sound click_wood_high() {
    // A generator of its own with a fixed seed gives the same click on every bake, and changes to
    // other sounds cannot disturb its draws. Capturing it by reference is fine because one_shot
    // calls `fill` before it returns.
    Rng rng(11);
    return one_shot(0.09, 0.03, kDry, [&](Mix& m) { m.place(woodblock(1350, 1.0f, rng), 0, 1.0f); });
}

Sound click_wood_low() {
    Rng rng(12);
    return one_shot(0.11, 0.04, kDry, [&](Mix& m) { m.place(woodblock(880, 1.0f, rng), 0, 1.0f); });
}

Sound click_marimba() {
    // A ringing bar carries more energy than a knock at the same peak, so it peaks lower.
    return one_shot(0.13, 0.07, kDry, [](Mix& m) { m.place(marimba(hz("G5"), 1.0f), 0, 1.0f); }, -6.0);
}

Sound click_low_bubble() {
    return one_shot(0.11, 0.025, kDry, [](Mix& m) { m.place(blip(260, 620, 0.11, 1.0f), 0, 1.0f); });
}

Sound click_double_bubble() {
    return one_shot(0.12, 0.02, kDry, [](Mix& m) {
        // The second bubble starts 10 ms before this one ends, so there is no gap between them,
        // and it is over at 0.11 s, inside the 0.12 s mix.
        m.place(blip(600, 1000, 0.055, 0.8f), 0, 1.0f);
        m.place(blip(800, 1300, 0.065, 1.0f), at(0.045), 1.0f);
    });
}

Sound click_pluck() {
    Rng rng(17);
    // Held for 0.09 s plus a release of 0.07 s, the string outlasts the mix by 20 ms; the 50 ms
    // fade covers that.
    return one_shot(0.14, 0.05, kDry, [&](Mix& m) { m.place(pluck(hz("A5"), 0.09, 0.9f, rng), 0, 1.0f); });
}

Sound pop_up_chime() {
    return one_shot(0.65, 0.2, Space{.room = {0.35, 0.5}, .reverb = 0.35}, [](Mix& m) {
        // Three notes of a C major chord enter 70 ms apart, climbing from G5 to E6, and ring on
        // over one another.
        m.place(glockenspiel(hz("G5"), 0.8f, 0.5), 0, 1.0f, 0, 0.5f);
        m.place(music_box(hz("C6"), 0.9f), at(0.07), 0.9f, 0, 0.5f);
        m.place(glockenspiel(hz("E6"), 0.5f, 0.4), at(0.14), 0.7f, 0, 0.5f);
    });
}

// Rising bells, then a few faint high sparkles that echo away.
Sound star_twinkle() {
    Rng rng(21);
    return one_shot(0.8, 0.25, Space{.room = {0.4, 0.4}, .reverb = 0.3, .echo_seconds = 0.11, .echo_feedback = 0.35,
                                     .echo = 0.35},
                    [&](Mix& m) {
                        const char* notes[] = {"C6", "E6", "G6", "C7"};
                        for (int i = 0; i < 4; ++i)
                            m.place(glockenspiel(hz(notes[i]), 0.7f + 0.1f * i, 0.35), at(0.05 * i), 1.0f, 0,
                                    0.4f, 0.5f);
                        // The sparkles start 50 ms after the last bell, which enters at 0.15 s.
                        // Their pitches are drawn in loop order, so adding a draw before or
                        // between them changes the ones that follow.
                        for (int i = 0; i < 4; ++i)
                            m.place(glockenspiel(rng.range(2600, 3800), 0.3f, 0.15), at(0.2 + 0.06 * i), 0.6f, 0,
                                    0.5f, 0.6f);
                    });
}

Sound coin_sparkle() {
    Rng rng(31);
    return one_shot(0.55, 0.2, Space{.room = {0.35, 0.4}, .reverb = 0.25}, [&](Mix& m) {
        m.place(glockenspiel(hz("B5"), 0.8f, 0.2), 0, 0.9f, 0, 0.3f);
        // The second note, a fourth above the first, is doubled: the tine and the bar enter on the
        // same frame and are heard as one.
        m.place(music_box(hz("E6"), 1.0f), at(0.075), 1.0f, 0, 0.3f);
        m.place(glockenspiel(hz("E6"), 0.6f, 0.5), at(0.075), 0.6f, 0, 0.3f);
        for (int i = 0; i < 3; ++i)
            m.place(glockenspiel(rng.range(3000, 4200), 0.25f, 0.12), at(0.13 + 0.045 * i), 0.5f, 0, 0.5f);
    });
}

// A run up the C major chord and a bright "ta-da" with strings, bass and sparkles.
Sound win_jingle() {
    Rng rng(41);
    return one_shot(2.0, 0.45, Space{.room = {0.5, 0.4}, .reverb = 0.3}, [&](Mix& m) {
        const char* run[] = {"G4", "C5", "E5", "G5", "E5"};
        // One start time for each note of `run`; the loop below counts to 5, so the two arrays and
        // that number must change together.
        const double when[] = {0.0, 0.1, 0.2, 0.3, 0.5};
        for (int i = 0; i < 5; ++i) m.place(marimba(hz(run[i]), 0.85f), at(when[i]), 0.8f, 0, 0.3f);
        // The whole finale is placed relative to this frame, so moving it shifts the chord and
        // sparkles together. The last string ends near 1.81 s, inside the 2 s mix.
        const long tada = at(0.6);
        m.place(marimba(hz("C6"), 1.0f, 1.5), tada, 0.8f, 0, 0.3f);
        m.place(ocarina(hz("C6"), 0.9, 0.8f), tada, 0.45f, 0, 0.4f);
        m.place(glockenspiel(hz("C6"), 0.6f), tada, 0.35f, 0, 0.4f);
        m.place(bass(hz("C3"), 1.0, 0.9f), tada, 0.6f);
        const char* chord[] = {"C4", "E4", "G4", "C5"};
        // Strings enter 12 ms apart, low to high, like a strum. They share `rng`, so each starts
        // from different noise.
        for (int i = 0; i < 4; ++i)
            m.place(pluck(hz(chord[i]), 1.1, 0.8f, rng), tada + at(0.012 * i), 0.35f, 0, 0.3f);
        const char* sparkle[] = {"G6", "C7", "E7", "G7"};
        for (int i = 0; i < 4; ++i)
            m.place(glockenspiel(hz(sparkle[i]), 0.35f, 0.3), tada + at(0.08 + 0.05 * i), 0.4f, 0, 0.5f);
    });
}

// A soft "aww": four notes sliding down by half steps, the last one sighing lower.
Sound lose_phrase() {
    return one_shot(1.6, 0.35, Space{.room = {0.5, 0.5}, .reverb = 0.25}, [](Mix& m) {
        const char* notes[] = {"G4", "F#4", "F4", "E4"};
        // Each note lasts 0.37 s with its release but the next comes after 0.28 s, so they overlap
        // by 0.09 s and the line sounds slurred.
        for (int i = 0; i < 3; ++i) m.place(ocarina(hz(notes[i]), 0.25, 0.8f - 0.05f * i), at(0.28 * i), 1.0f, 0, 0.3f);
        m.place(ocarina(hz(notes[3]), 0.55, 0.7f, -0.7), at(0.84), 1.0f, 0, 0.35f);
        // Held for 1 s with a release of 0.6 s, the pads fill the 1.6 s mix exactly.
        m.place(pad(hz("C4"), 1.0, 0.5f), 0, 0.35f, 0, 0.3f);
        m.place(pad(hz("G3"), 1.0, 0.5f), 0, 0.3f, 0, 0.3f);
        m.place(bass(hz("C3"), 1.2, 0.6f), 0, 0.4f);
    });
}

}  // namespace

std::vector<Recipe> interface_recipes() {
    // The functions are listed, not called, so building the list renders nothing.
    return {
        {"Button_Sound1", click_bubble},
        {"Button_Sound2", click_wood_high},
        {"Button_Sound3", click_wood_low},
        {"Button_Sound4", click_marimba},
        {"Button_Sound5", click_low_bubble},
        {"Button_Sound6", click_double_bubble},
        {"Button_Sound7", click_pluck},
        {"PopUp", pop_up_chime},
        {"Star", star_twinkle},
        {"Coin", coin_sparkle},
        {"Win", win_jingle},
        {"Lose", lose_phrase},
    };
}

}  // namespace baker::sounds
