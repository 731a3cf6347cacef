// The three background tunes. Each is 16-24 bars that loop: the last bar's
// melody and harmony lead back into the first.
#include "band.h"
#include "recipes.h"

namespace baker::sounds {

namespace {

// A bouncy march in F major: marimba over ukulele, the second half brighter
// with an ocarina doubling, a pad and claps.
Tune toy_box_march() {
    Tune t;
    t.bpm = 112;
    t.bars = 16;
    t.seed = 101;
    // Adjacent literals join with nothing between them, so the '|' ending the first piece keeps
    // "F" and "Bb" apart. The last piece must not end in one, because parse_chords would then see
    // an empty bar.
    t.chords = "F | Dm | Bb | C | F | Dm | Gm7 C7 | F |"
               "Bb | C | Am | Dm | Gm | C | F Bb | C7";
    // The lengths in each bar add up to 8, which fills a four-beat bar at half a beat per unit.
    // Keep that sum when changing a note.
    t.melody =
        "A4/2 C5/2 F5/3 E5/1 | D5/2 C5/2 A4/4 | Bb4/2 D5/2 F5/2 D5/2 | E5/2 D5/2 C5/4 |"
        "A4/2 C5/2 F5/3 E5/1 | D5/2 F5/2 A5/4 | G5/2 F5/2 E5/2 G5/2 | F5/6 r/2 |"
        "D5/1 D5/1 F5/2 D5/2 Bb4/2 | C5/1 C5/1 E5/2 G5/4 | A5/2 G5/2 E5/2 C5/2 | D5/2 E5/2 F5/4 |"
        "G5/2 F5/2 D5/2 Bb4/2 | C5/2 E5/2 G5/4 | F5/2 A5/2 D5/2 F5/2 | E5/2 D5/2 C5/2 G4/2";
    Groove verse;
    // One character is one step, and 16 of them make a bar here; dots keep the others in their
    // columns.
    verse.strum = "....D.U.....D.U.";
    verse.bass = "R.......F.......";
    verse.kick = "X.......x.......";
    verse.shaker = "..x...x...x...x.";
    // A copy taken after verse is filled in, so it keeps the same strum, bass, kick and shaker and
    // adds only a block part. Bars count from 0: bar 7 ends the first half and chorus begins at 8.
    Groove verse_end = verse;
    verse_end.first_bar = 7;
    verse_end.block = "........h..h.l..";
    // Starts from a fresh Groove, so nothing set on verse carries over.
    Groove chorus;
    chorus.first_bar = 8;
    chorus.strum = "D...D.U...U.D.U.";
    chorus.bass = "R.....R.F.....T.";
    chorus.kick = "X.....x.X.......";
    chorus.clap = "....x.......x...";
    chorus.shaker = "x.x.x.x.x.x.x.x.";
    chorus.pad = true;
    chorus.doubling = Lead::ocarina;
    // Bar 15 is the last of 16. Copying chorus keeps its pad and ocarina under the added block
    // fill.
    Groove turnaround = chorus;
    turnaround.first_bar = 15;
    turnaround.block = "........h.h.l.l.";
    t.grooves = {verse, verse_end, chorus, turnaround};
    t.chord_low = 60;
    t.bass_low = 41;
    // The echo is three quarters of a beat, 0.75 * 60 / 112 or about 0.40 s. The 112 repeats
    // t.bpm, so a new tempo has to be entered in both places.
    t.space = Space{.room = {0.5, 0.4}, .reverb = 0.25, .echo_seconds = 0.75 * 60 / 112, .echo_feedback = 0.3,
                    .echo = 0.22};
    return t;
}

// A gentle music-box waltz in G major: oom-pah-pah on plucked strings, a pad
// and a glockenspiel an octave up in the last part.
Tune music_box_waltz() {
    Tune t;
    t.bpm = 120;
    t.beats_per_bar = 3;
    t.bars = 24;
    // Three beats of two steps make a bar of 6 characters, not the 16 of the march.
    t.steps_per_beat = 2;
    t.seed = 202;
    t.lead = Lead::music_box;
    t.chords = "G | Em | C | D | G | Em | Am | D7 |"
               "G | Em | C | D | G | C | D7 | G |"
               "C | D | Bm | Em | Am | D | C | D7";
    // Bars here add up to 6 units, again half a beat each, and there must be 24 of them to match
    // t.bars and the chords.
    t.melody =
        "B4/4 D5/2 | G5/4 E5/2 | E5/2 D5/2 C5/2 | A4/6 |"
        "B4/4 D5/2 | G5/4 B5/2 | A5/2 G5/2 E5/2 | F#5/2 E5/2 D5/2 |"
        "B4/4 D5/2 | G5/4 E5/2 | E5/2 D5/2 C5/2 | A4/2 B4/2 C5/2 |"
        "D5/4 G5/2 | E5/2 G5/2 E5/2 | C5/2 B4/2 A4/2 | G4/6 |"
        "E5/2 G5/2 C6/2 | B5/4 A5/2 | F#5/2 D5/2 F#5/2 | G5/4 E5/2 |"
        "C6/2 B5/2 A5/2 | F#5/4 A5/2 | G5/2 E5/2 C5/2 | A5/2 F#5/2 C5/2";
    Groove first;
    first.strum = "..p.p.";
    // Twelve characters are two bars' worth of steps, with R opening the first bar and F the
    // second.
    first.bass = "R.....F.....";
    first.kick = "x.....";
    first.shaker = "..x.x.";
    Groove second = first;
    second.first_bar = 8;
    second.block = "...h..";
    second.shaker = "x.x.x.";
    // A fresh Groove again: the strum and kick repeat those of first and have to be changed
    // separately.
    Groove bridge;
    bridge.first_bar = 16;
    bridge.strum = "..p.p.";
    bridge.bass = "R...F.";
    bridge.kick = "x.....";
    bridge.shaker = "x.xxx.";
    bridge.block = "l.....";
    bridge.pad = true;
    bridge.doubling = Lead::glockenspiel;
    bridge.doubling_octave = 1;
    t.grooves = {first, second, bridge};
    t.chord_low = 59;
    t.bass_low = 40;
    t.levels.strum = 0.5f;
    t.levels.block = 0.14f;
    t.levels.doubling = 0.18f;
    // At 120 bpm, 0.5 s is exactly one beat; it is a plain number, so it does not follow t.bpm.
    t.space = Space{.room = {0.6, 0.35}, .reverb = 0.32, .echo_seconds = 0.5, .echo_feedback = 0.35, .echo = 0.2};
    return t;
}

// A sunny skip in D major: xylophone and strummed ukulele with a clap on two
// and four, an ocarina below the tune in the middle and a woodblock tag.
Tune sunny_skip() {
    Tune t;
    t.bpm = 132;
    t.bars = 20;
    t.seed = 303;
    t.lead = Lead::xylophone;
    // In bar 14, counting from 0, "D/F# G" gives each chord half the bar. The slash puts F# in the
    // bass, so the bass notes named there step up F#, G and then A in the next bar.
    t.chords = "D | A | Bm | G | D | A | G A | D |"
               "G | A | F#m | Bm | Em | A | D/F# G | A |"
               "G | A | Bm G | A";
    t.melody =
        "F#5/1 A5/1 r/1 A5/1 B5/1 A5/1 F#5/2 | E5/1 E5/1 r/1 E5/1 C#5/1 E5/1 A4/2 |"
        "D5/1 F#5/1 r/1 F#5/1 B5/2 A5/2 | G5/3 F#5/1 E5/4 |"
        "F#5/1 A5/1 r/1 A5/1 B5/1 A5/1 F#5/2 | E5/1 E5/1 r/1 E5/1 C#5/1 E5/1 A5/2 |"
        "B5/1 A5/1 G5/2 E5/1 F#5/1 E5/1 C#5/1 | D5/6 r/2 |"
        "B4/1 D5/1 G5/2 B4/1 D5/1 G5/2 | C#5/1 E5/1 A5/2 C#5/1 E5/1 A5/2 |"
        "A5/2 F#5/2 C#5/2 F#5/2 | D5/3 C#5/1 B4/4 |"
        "E5/1 G5/1 B5/2 E5/1 G5/1 B5/2 | C#6/2 B5/2 A5/2 G5/2 |"
        "F#5/2 A5/2 G5/2 B5/2 | A5/6 r/2 |"
        "G5/1 A5/1 B5/2 A5/1 G5/1 E5/2 | E5/1 F#5/1 G5/2 F#5/1 E5/1 C#5/2 |"
        "D5/1 F#5/1 B5/2 B5/1 A5/1 G5/2 | A5/2 E5/2 C#5/2 E5/2";
    Groove verse;
    verse.strum = "D...D.U...U.D.U.";
    verse.bass = "R.....R.F.......";
    verse.kick = "X.......X.......";
    verse.clap = "....x.......x...";
    verse.shaker = "x.x.x.x.x.x.x.x.";
    // Copied from verse, so the strum and clap stay while bass, kick and shaker are replaced.
    Groove middle = verse;
    middle.first_bar = 8;
    middle.bass = "R.....R.F...O...";
    middle.kick = "X.....x.X.......";
    middle.shaker = "x.xXx.xXx.xXx.xX";
    middle.pad = true;
    middle.doubling = Lead::ocarina;
    middle.doubling_octave = -1;
    // Not copied from middle, which is how the pad and the ocarina doubling end at bar 16.
    Groove tag;
    tag.first_bar = 16;
    tag.strum = "D.......D...U...";
    tag.bass = "R.......F.......";
    tag.kick = "X.......X.......";
    tag.clap = "....x.......x...";
    tag.shaker = "x.x.x.x.x.x.x.x.";
    tag.block = "h..h..h.....l.l.";
    // Bar 19 is the last of 20; only kick and block differ from tag.
    Groove fill = tag;
    fill.first_bar = 19;
    fill.kick = "X.......X...X.x.";
    fill.block = "....h.h.h.l.l.l.";
    t.grooves = {verse, middle, tag, fill};
    t.chord_low = 62;
    t.bass_low = 38;
    t.levels.lead = 0.85f;
    t.levels.doubling = 0.32f;
    // Three quarters of a beat again, about 0.34 s, with 132 repeated from t.bpm.
    t.space = Space{.room = {0.45, 0.45}, .reverb = 0.2, .echo_seconds = 0.75 * 60 / 132, .echo_feedback = 0.25,
                    .echo = 0.16};
    return t;
}

}  // namespace

// The lambdas put off the work: a tune is built and played only when its make is called, so
// listing the recipes costs little. Quality is left at -1, which selects the family's setting.
std::vector<Recipe> music_recipes() {
    return {
        {"Music1", [] { return play(toy_box_march()); }},
        {"Music2", [] { return play(music_box_waltz()); }},
        {"Music3", [] { return play(sunny_skip()); }},
    };
}

}  // namespace baker::sounds
