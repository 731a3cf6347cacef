/*
 * Turns melody and chord text into lists timed in beats, then finds the chord at a beat and the
 * pitches that voice it. Both parsers split their text with tokens and get their pitches from
 * pitch_class, which reduces letters and accidentals to 0 to 11. Positions and bar counts are
 * checked during the reading, and a mismatch throws std::runtime_error, so a wrong length cannot
 * shift the rest of a tune. chord_at relies on the ordered, non-empty spans that parse_chords
 * returns.
 */
#include "score.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace baker::sounds {

namespace {

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error("baker: tune: " + what); }

// Splits on spaces; a bar line is a token of its own even without spaces round it.
std::vector<std::string> tokens(std::string_view text) {
    std::string spaced;
    for (char c : text) {
        if (c == '|') spaced += " | ";
        else spaced += c;
    }
    std::istringstream in{spaced};
    std::vector<std::string> out;
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

// Pitch class of a letter with optional accidental at the front of `name`; sets `used` to its length.
int pitch_class(std::string_view name, std::size_t& used) {
    static const std::map<char, int> letters{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                             {'G', 7}, {'A', 9}, {'B', 11}};
    if (name.empty() || !letters.contains(name[0])) fail("bad note '" + std::string(name) + "'");
    int pc = letters.at(name[0]);
    used = 1;
    if (name.size() > 1 && (name[1] == '#' || name[1] == 'b')) {
        pc += name[1] == '#' ? 1 : -1;
        used = 2;
    }
    // Cb arrives as -1 and B# as 12; the wrap makes them 11 and 0. The octave they crossed is lost
    // here, so note_number puts it back.
    return (pc + 12) % 12;
}

bool on_bar_line(double beat, int beats_per_bar) {
    const double bars = beat / beats_per_bar;
    // Lengths add up in floating point, so a position within a millionth of a bar counts as on the
    // line.
    return std::abs(bars - std::round(bars)) < 1e-6;
}

std::vector<int> chord_tones(int root, std::string_view kind) {
    static const std::map<std::string, std::vector<int>, std::less<>> kinds{
        {"", {0, 4, 7}},      {"m", {0, 3, 7}},       {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"6", {0, 4, 7, 9}}, {"sus4", {0, 5, 7}},  {"dim", {0, 3, 6}}};
    const auto found = kinds.find(kind);
    if (found == kinds.end()) fail("unknown chord kind '" + std::string(kind) + "'");
    std::vector<int> out;
    for (int step : found->second) out.push_back((root + step) % 12);
    return out;
}

Chord parse_chord(std::string_view symbol) {
    Chord chord;
    std::size_t used = 0;
    chord.root = pitch_class(symbol, used);
    const std::size_t slash = symbol.find('/');
    // In "D/F#" the root uses one character and the slash is at 1, so the kind is empty, meaning
    // major: tones 2, 6, 9 over bass 6.
    const std::string_view kind = symbol.substr(used, slash == std::string_view::npos ? symbol.npos : slash - used);
    chord.tones = chord_tones(chord.root, kind);
    chord.bass = chord.root;
    if (slash != std::string_view::npos) chord.bass = pitch_class(symbol.substr(slash + 1), used);
    return chord;
}

}  // namespace

int note_number(std::string_view name) {
    std::size_t used = 0;
    const int pc = pitch_class(name, used);
    const std::string octave(name.substr(used));
    // Exactly one digit may remain, which also rejects a second accidental as in "F##4".
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8') fail("bad octave in '" + std::string(name) + "'");
    // Cb and B# belong to the neighbouring octave.
    const int letter_pc = pitch_class(name.substr(0, 1), used);
    const int wrap = (letter_pc == 0 && pc == 11) ? -1 : (letter_pc == 11 && pc == 0) ? 1 : 0;
    // A4 gives (4 + 1) * 12 + 9 = 69. Cb4 has wrap -1 and gives 4 * 12 + 11 = 59, just below C4.
    return (octave[0] - '0' + 1 + wrap) * 12 + pc;
}

std::vector<ScoreNote> parse_melody(std::string_view text, double unit, int beats_per_bar, int bars) {
    std::vector<ScoreNote> notes;
    double beat = 0.0;
    for (const std::string& t : tokens(text)) {
        if (t == "|") {
            if (!on_bar_line(beat, beats_per_bar))
                fail("bar line at beat " + std::to_string(beat) + " is not on a bar");
            continue;
        }
        const std::size_t slash = t.find('/');
        if (slash == std::string::npos) fail("note '" + t + "' has no length");
        // With a unit of 0.5, "F5/3" lasts 1.5 beats. Text that is not a number makes stod throw
        // its own exception, not the one from fail.
        const double beats = std::stod(t.substr(slash + 1)) * unit;
        const std::string name = t.substr(0, slash);
        // A rest adds no note but still moves the beat on below.
        if (name != "r") notes.push_back({beat, beats, note_number(name)});
        beat += beats;
    }
    if (std::abs(beat - static_cast<double>(bars) * beats_per_bar) > 1e-6)
        fail("melody is " + std::to_string(beat) + " beats, not " + std::to_string(bars * beats_per_bar));
    return notes;
}

std::vector<ChordSpan> parse_chords(std::string_view text, int beats_per_bar, int bars) {
    std::vector<ChordSpan> spans;
    std::vector<std::string> bar;
    int bar_index = 0;
    // Shares the bar evenly: in 4/4, "Gm7 C7" as bar 6 gives spans at beats 24 and 26, two beats
    // each.
    auto close_bar = [&] {
        if (bar.empty()) fail("empty bar in the chords");
        const double each = static_cast<double>(beats_per_bar) / bar.size();
        for (std::size_t i = 0; i < bar.size(); ++i)
            spans.push_back({bar_index * beats_per_bar + i * each, each, parse_chord(bar[i])});
        bar.clear();
        ++bar_index;
    };
    for (const std::string& t : tokens(text)) {
        if (t == "|") close_bar();
        else bar.push_back(t);
    }
    // The last bar has no '|' after it, so it is closed here; a trailing '|' would leave an empty
    // bar and throw.
    close_bar();
    if (bar_index != bars) fail("chords cover " + std::to_string(bar_index) + " bars, not " + std::to_string(bars));
    return spans;
}

const Chord& chord_at(const std::vector<ChordSpan>& spans, double beat) {
    const double total = spans.back().beat + spans.back().beats;
    // fmod keeps the sign of its input, so a negative beat needs the total added. The small margin
    // below gives a beat rounded just under a boundary to the next chord.
    beat = std::fmod(beat, total);
    if (beat < 0) beat += total;
    for (const ChordSpan& span : spans)
        if (beat < span.beat + span.beats - 1e-9) return span.chord;
    return spans.back().chord;
}

// The second + 12 and % 12 handle a negative remainder: pc 0 above 41 gives -5, then 7, so 48.
int pitch_at_or_above(int pc, int low) { return low + ((pc - low) % 12 + 12) % 12; }

std::vector<int> close_voicing(const Chord& chord, int low) {
    std::vector<int> notes;
    // Each tone is placed on its own, so the sort may leave an inversion: F major from 60 becomes
    // 60, 65, 69.
    for (int pc : chord.tones) notes.push_back(pitch_at_or_above(pc, low));
    std::sort(notes.begin(), notes.end());
    return notes;
}

}  // namespace baker::sounds
