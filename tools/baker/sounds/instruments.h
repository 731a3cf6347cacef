// The instruments: each renders one note as a mono signal that includes its
// natural tail, roughly at unit level for velocity 1.
#pragma once

#include "sound.h"

namespace baker::sounds {

/// A struck wooden bar: warm fundamental, the bar's tuned 4th and 10th partials.
/// `brightness` scales the upper partials (1 = marimba, 2 = nearer a xylophone).
Signal marimba(double hz, float velocity, double brightness = 1.0);
/// A plucked steel tine with a slight shimmer; rings for a few seconds.
Signal music_box(double hz, float velocity);
/// A small metal bar: bright, bell-like, for sparkles and chimes.
Signal glockenspiel(double hz, float velocity, double ring = 1.0);
/// A nylon string (plucked-string model), damped after `held` seconds.
Signal pluck(double hz, double held, float velocity, Rng& rng);
/// A soft round bass note, damped after `held` seconds.
Signal bass(double hz, double held, float velocity);
/// A breathy, flute-like voice with a gentle vibrato; `bend` semitones
/// glide in over the note's second half (negative for a sigh).
Signal ocarina(double hz, double held, float velocity, double bend = 0.0);
/// A warm sustained pad note with slow attack and release.
Signal pad(double hz, double held, float velocity);

/// A soft low thump.
Signal kick(float velocity);
/// A short high rattle.
Signal shaker(float velocity, Rng& rng);
/// A hollow wooden knock at `hz`.
Signal woodblock(double hz, float velocity, Rng& rng);
/// A soft hand clap.
Signal clap(float velocity, Rng& rng);
/// A sine gliding from `from_hz` to `to_hz` over `seconds` while it fades:
/// the sound of a bubble, a drop or a plop.
Signal blip(double from_hz, double to_hz, double seconds, float velocity);

/// Band-limited noise: white noise through a band-pass at `hz` with quality `q`.
Signal noise_band(double seconds, double hz, double q, Rng& rng);

}  // namespace baker::sounds
