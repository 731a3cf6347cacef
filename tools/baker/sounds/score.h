// Tunes written as text: melodies as note names with lengths, harmony as
// chord symbols, both checked bar by bar while they are read.
#pragma once

#include <string_view>
#include <vector>

namespace baker::sounds {

/// One note of a melody, timed in beats from the start of the tune.
struct ScoreNote {
    double beat;
    double beats;
    int midi;
};

/// Reads a melody such as "A4/2 C5/2 r/1 F#5/3 | Bb4/8": each token a note
/// name with octave (C4 = 60) or r for a rest, then its length in `unit`
/// beats. Every '|' must fall on a bar line and the whole must be `bars` long.
std::vector<ScoreNote> parse_melody(std::string_view text, double unit, int beats_per_bar, int bars);

/// A chord as pitch classes (C = 0): its root, its bass (differs from the root
/// for slash chords) and its tones, root first.
struct Chord {
    int root = 0;
    int bass = 0;
    std::vector<int> tones;
};

struct ChordSpan {
    double beat;
    double beats;
    Chord chord;
};

/// Reads "F | Dm | Gm7 C7 | F/A Bb": bars split by '|', the chords of one bar
/// share it evenly. Known kinds: major, m, 7, m7, maj7, 6, sus4, dim. Must be `bars` long.
std::vector<ChordSpan> parse_chords(std::string_view text, int beats_per_bar, int bars);

/// The chord sounding at `beat` (beats wrap round the tune).
const Chord& chord_at(const std::vector<ChordSpan>& spans, double beat);

/// MIDI number of a note name such as "F#4" or "Bb3". Throws on a bad name.
int note_number(std::string_view name);

/// The lowest MIDI note of pitch class `pc` at or above `low`.
int pitch_at_or_above(int pc, int low);

/// One of each chord tone, all within [low, low + 12), low to high: moving the
/// window slowly gives smooth voice leading between chords.
std::vector<int> close_voicing(const Chord& chord, int low);

}  // namespace baker::sounds
