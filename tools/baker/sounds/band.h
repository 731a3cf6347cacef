// A little toy-box band that plays a tune: a lead, a strummed string,
// bass, an optional pad and light percussion, all looping seamlessly.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sound.h"
#include "space.h"

namespace baker::sounds {

enum class Lead { marimba, xylophone, music_box, ocarina, glockenspiel };

/// How the band accompanies a run of bars. Each pattern has one character
/// per step (Tune::steps_per_beat steps a beat), is one or more bars long and
/// repeats from the groove's first bar; '.' is nothing.
struct Groove {
    int first_bar = 0;   ///< from this bar (from 0) until the next groove
    std::string strum;   ///< D down strum, d soft down strum, U up strum, p all strings plucked together
    std::string bass;    ///< R root (the slash bass if any), T third, F fifth, O octave, - stop
    std::string kick;    ///< x soft, X accented
    std::string clap;    ///< x soft, X accented
    std::string shaker;  ///< x soft, X accented
    std::string block;   ///< h high woodblock, l low woodblock
    bool pad = false;    ///< a sustained chord under the bars
    std::optional<Lead> doubling;  ///< a second voice playing the melody
    int doubling_octave = 0;       ///< octaves the doubling sits above (or below) the lead
};

/// Mixing levels of the band's parts.
struct Levels {
    float lead = 1.0f;
    float doubling = 0.3f;
    float strum = 0.55f;
    float bass = 0.55f;
    float pad = 0.2f;
    float kick = 0.5f;
    float clap = 0.16f;
    float shaker = 0.12f;
    float block = 0.22f;
};

/// A whole looping tune: its text (see score.h) and how it is played.
struct Tune {
    double bpm = 100.0;
    int beats_per_bar = 4;
    int bars = 16;
    int steps_per_beat = 4;  ///< pattern resolution: 4 for sixteenths, 2 for eighths
    double unit = 0.5;       ///< beats per melody length unit
    std::string melody;
    std::string chords;
    Lead lead = Lead::marimba;
    int lead_octave = 0;     ///< octaves the lead is played above the written melody
    int chord_low = 60;      ///< lowest note of the strummed and padded chords
    int bass_low = 40;       ///< lowest note of the bass
    std::vector<Groove> grooves;
    Levels levels;
    Space space;
    std::uint64_t seed = 1;
};

/// Plays the tune once round as a stereo loop, peak at -6 dBFS; its length is
/// exactly `bars` bars and every tail wraps round to the start.
Sound play(const Tune& tune);

}  // namespace baker::sounds
