/*
 * Turns a Tune's text into a finished stereo loop. The constructor works out the beat grid, parses
 * the chords and rejects unusable patterns; then the parts place their notes one after another in
 * a shared Mix, which is rendered and levelled once at the end. Strum, bass and drums read their
 * patterns as flat lists of hits, while melody and pads follow the parsed notes and chords. The
 * parts also share one random generator, so changing their order, or the number of draws in one,
 * changes the looseness of those after it.
 */
#include "band.h"

#include <cmath>
#include <stdexcept>

#include "dsp.h"
#include "instruments.h"
#include "score.h"

namespace baker::sounds {

namespace {

// A pattern event flattened over the whole tune: its step from the start and its character.
struct Hit {
    long step;
    char what;
};

// Plays one tune, once: the mix and the random state carry over, so a second play() would add to
// the first. It keeps a reference, so the Tune must outlive it.
class Player {
public:
    // A beat is rounded to whole frames before the loop's length is worked out, so bars and loop
    // are exact multiples of it. With 4 beats of 4 steps, a bar has 16 steps and 16 bars have 256.
    explicit Player(const Tune& tune)
        : tune_(tune),
          frames_per_beat_(std::lround(kRate * 60.0 / tune.bpm)),
          steps_per_bar_(tune.beats_per_bar * tune.steps_per_beat),
          total_steps_(static_cast<long>(tune.bars) * steps_per_bar_),
          mix_(static_cast<std::size_t>(frames_per_beat_) * tune.beats_per_bar * tune.bars, 2, true),
          chords_(parse_chords(tune.chords, tune.beats_per_bar, tune.bars)),
          rng_(tune.seed) {
        // groove_at() falls back on the first groove, so there must be one.
        if (tune.grooves.empty()) throw std::runtime_error("baker: tune: no groove to play");
        // With 16 steps a bar, lengths of 16 or 32 pass and 20 throws. An empty pattern passes too
        // and means the part rests.
        for (const Groove& g : tune.grooves)
            for (const std::string* p : {&g.strum, &g.bass, &g.kick, &g.clap, &g.shaker, &g.block})
                if (p->size() % steps_per_bar_ != 0)
                    throw std::runtime_error("baker: tune: pattern '" + *p + "' is not whole bars long");
    }

    Sound play() {
        play_melody();
        play_strums();
        play_bass();
        play_pads();
        play_drums();
        Sound sound = mix_.render(tune_.space);
        finish_loop(sound, -6.0);
        return sound;
    }

private:
    double seconds(double beats) const { return beats * 60.0 / tune_.bpm; }
    // Positions use the rounded beat so that they stay on the loop's grid; lengths in seconds()
    // use the exact tempo.
    long frame_of_beat(double beat) const { return std::lround(beat * frames_per_beat_); }
    double beat_of_step(long step) const { return static_cast<double>(step) / tune_.steps_per_beat; }
    // A few milliseconds of looseness, as a player would have.
    long humanise() { return std::lround(rng_.range(-0.003, 0.003) * kRate); }
    float vary(float velocity) { return velocity * static_cast<float>(rng_.range(0.9, 1.05)); }

    // The last match in the list wins, so grooves must be listed by rising first_bar. With grooves
    // from bars 0 and 8, bar 7 gets the first and bar 8 the second.
    const Groove& groove_at(int bar) const {
        const Groove* found = &tune_.grooves.front();
        for (const Groove& g : tune_.grooves)
            if (g.first_bar <= bar) found = &g;
        return *found;
    }

    // Flattens one pattern over the tune in rising step order, which steps_to_next() relies on.
    // The member pointer lets every part share this walk.
    std::vector<Hit> hits(const std::string Groove::*pattern) const {
        std::vector<Hit> out;
        for (int bar = 0; bar < tune_.bars; ++bar) {
            const Groove& g = groove_at(bar);
            const std::string& p = g.*pattern;
            if (p.empty()) continue;
            for (int s = 0; s < steps_per_bar_; ++s) {
                // The pattern repeats from its groove's first bar, not from the tune's. For 32
                // steps in a groove from bar 4, step 2 of bar 7 reads (3 * 16 + 2) % 32 = 18.
                const char c = p[(static_cast<std::size_t>(bar - g.first_bar) * steps_per_bar_ + s) % p.size()];
                if (c != '.') out.push_back({static_cast<long>(bar) * steps_per_bar_ + s, c});
            }
        }
        return out;
    }

    // Steps from hit i to the next hit, round the loop.
    long steps_to_next(const std::vector<Hit>& list, std::size_t i) const {
        const long next = list[(i + 1) % list.size()].step;
        const long gap = next - list[i].step;
        // In a 256-step tune, a last hit at 252 followed by a first at 0 gives -252 + 256 = 4. A
        // lone hit has gap 0 and gets the whole loop.
        return gap > 0 ? gap : gap + total_steps_;
    }

    Signal lead_voice(Lead lead, int midi, double held, float velocity) {
        const double hz = midi_hz(midi);
        switch (lead) {
            case Lead::marimba: return marimba(hz, velocity);
            case Lead::xylophone: return marimba(hz, velocity, 2.2);
            case Lead::music_box: return music_box(hz, velocity);
            // Only the ocarina uses the note's length; the 8% left off separates it from the next
            // note.
            case Lead::ocarina: return ocarina(hz, held * 0.92, velocity);
            case Lead::glockenspiel: return glockenspiel(hz, velocity);
        }
        return {};
    }

    void play_melody() {
        const auto notes = parse_melody(tune_.melody, tune_.unit, tune_.beats_per_bar, tune_.bars);
        for (const ScoreNote& note : notes) {
            const bool downbeat = std::fmod(note.beat, tune_.beats_per_bar) < 1e-6;
            const float velocity = vary(downbeat ? 0.95f : 0.82f);
            // Drawn once and shared with the doubling, so the two voices start together. On beat 0
            // the looseness can make this negative.
            const long at = frame_of_beat(note.beat) + humanise();
            const double held = seconds(note.beats);
            const int midi = note.midi + 12 * tune_.lead_octave;
            mix_.place(lead_voice(tune_.lead, midi, held, velocity), at, tune_.levels.lead, -0.1f, 0.3f, 0.22f);
            const Groove& g = groove_at(static_cast<int>(note.beat / tune_.beats_per_bar));
            if (g.doubling)
                mix_.place(lead_voice(*g.doubling, midi + 12 * g.doubling_octave, held, velocity), at,
                           tune_.levels.doubling, 0.25f, 0.35f, 0.1f);
        }
    }

    void strum(char how, const std::vector<int>& chord, double beat, double held) {
        const bool up = how == 'U';
        const double spacing = how == 'p' ? 0.002 : up ? 0.007 : 0.011;
        const float velocity = how == 'D' ? 0.9f : how == 'U' ? 0.5f : 0.6f;
        // An up strum catches only the top strings.
        const std::size_t first = up && chord.size() > 3 ? chord.size() - 3 : 0;
        const long at = frame_of_beat(beat) + humanise();
        // An up strum counts down from the highest string: four strings give 3, 2, 1. A down strum
        // goes 0 to 3, at 11 ms a string, so its last starts 33 ms after the first.
        for (std::size_t k = 0; k + first < chord.size(); ++k) {
            const std::size_t string = up ? chord.size() - 1 - k : first + k;
            const long offset = std::lround(spacing * static_cast<double>(k) * kRate);
            const Signal note = pluck(midi_hz(chord[string]), held, vary(velocity), rng_);
            mix_.place(note, at + offset, tune_.levels.strum, 0.3f, 0.25f);
        }
    }

    void play_strums() {
        const auto list = hits(&Groove::strum);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const double beat = beat_of_step(list[i].step);
            std::vector<int> chord = close_voicing(chord_at(chords_, beat), tune_.chord_low);
            // Four strings: a triad gets its lowest tone again an octave up.
            if (chord.size() == 3) chord.push_back(chord.front() + 12);
            // Each strum rings until the next one: 2 steps at 4 a beat and 100 bpm is 0.3 seconds.
            strum(list[i].what, chord, beat, seconds(steps_to_next(list, i) / double(tune_.steps_per_beat)));
        }
    }

    void play_bass() {
        const auto list = hits(&Groove::bass);
        for (std::size_t i = 0; i < list.size(); ++i) {
            // A stop makes no sound but has to stay in the list, because the note before it is
            // measured up to it.
            if (list[i].what == '-') continue;
            const double beat = beat_of_step(list[i].step);
            const Chord& chord = chord_at(chords_, beat);
            const int root = pitch_at_or_above(chord.root, tune_.bass_low);
            // A plain root hit plays the chord's bass note, which a slash chord may set apart from
            // its root; T, F and O count from the root.
            int midi = pitch_at_or_above(chord.bass, tune_.bass_low);
            switch (list[i].what) {
                case 'T': midi = pitch_at_or_above(chord.tones[1], root); break;
                case 'F': midi = root + 7; break;
                case 'O': midi = root + 12; break;
                default: break;
            }
            const double held = seconds(steps_to_next(list, i) / double(tune_.steps_per_beat)) * 0.9;
            const bool downbeat = list[i].step % steps_per_bar_ == 0;
            mix_.place(bass(midi_hz(midi), held, vary(downbeat ? 1.0f : 0.85f)), frame_of_beat(beat) + humanise(),
                       tune_.levels.bass, 0.0f, 0.08f);
        }
    }

    void play_pads() {
        for (const ChordSpan& span : chords_) {
            // The groove where the chord starts decides for its whole length.
            if (!groove_at(static_cast<int>(span.beat / tune_.beats_per_bar)).pad) continue;
            const auto voices = close_voicing(span.chord, tune_.chord_low - 5);
            for (std::size_t k = 0; k < voices.size(); ++k) {
                // Spreads the voices evenly, three at -0.4, 0 and 0.4. A single voice goes in the
                // middle, which also avoids dividing by zero.
                const float pan = voices.size() > 1 ? -0.4f + 0.8f * k / (voices.size() - 1) : 0.0f;
                mix_.place(pad(midi_hz(voices[k]), seconds(span.beats), 0.8f), frame_of_beat(span.beat),
                           tune_.levels.pad, pan, 0.45f);
            }
        }
    }

    void play_drums() {
        struct Kit {
            const std::string Groove::*pattern;
            float level, pan, reverb;
        };
        const Levels& l = tune_.levels;
        for (const Kit& kit : {Kit{&Groove::kick, l.kick, 0.0f, 0.03f}, Kit{&Groove::clap, l.clap, -0.2f, 0.3f},
                               Kit{&Groove::shaker, l.shaker, 0.4f, 0.1f}, Kit{&Groove::block, l.block, -0.4f, 0.2f}}) {
            for (const Hit& hit : hits(kit.pattern)) {
                const float accent = (hit.what == 'X') ? 1.0f : 0.7f;
                Signal voice;
                if (kit.pattern == &Groove::kick) voice = kick(vary(accent));
                else if (kit.pattern == &Groove::clap) voice = clap(vary(accent), rng_);
                else if (kit.pattern == &Groove::shaker) voice = shaker(vary(accent), rng_);
                else voice = woodblock(hit.what == 'h' ? 1250.0 : 820.0, vary(0.8f), rng_);
                // The kick stays exactly on the grid as the steady pulse; the other drums are
                // loosened.
                const long jitter = kit.pattern == &Groove::kick ? 0 : humanise();
                mix_.place(voice, frame_of_beat(beat_of_step(hit.step)) + jitter, kit.level, kit.pan, kit.reverb);
            }
        }
    }

    const Tune& tune_;
    // Members are initialised in this order, and total_steps_, mix_ and chords_ come after the
    // values they are built from; keep it when adding fields.
    long frames_per_beat_;
    int steps_per_bar_;
    long total_steps_;
    Mix mix_;
    std::vector<ChordSpan> chords_;
    Rng rng_;
};

}  // namespace

Sound play(const Tune& tune) { return Player(tune).play(); }

}  // namespace baker::sounds
