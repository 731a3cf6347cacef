// Room and echo, and the mixing desk that places voices in a sound and
// sends them through both.
#pragma once

#include <cstddef>
#include <vector>

#include "sound.h"

namespace baker::sounds {

/// A small room after the classic comb-and-allpass design.
struct Room {
    double size = 0.5;     ///< 0..1; 0.5 gives a tail of about 1.3 s
    double damping = 0.4;  ///< 0..1; how fast the highs die in the tail
};

/// How the mix is spread in space; levels are the wet returns.
struct Space {
    Room room;
    double reverb = 0.25;         ///< level of the room's return
    double echo_seconds = 0.3;    ///< delay between echoes
    double echo_feedback = 0.3;   ///< 0..1
    double echo = 0.0;            ///< level of the echo's return
};

/// One channel of the room; `spread` shifts the delay lengths so that the
/// two channels of a stereo room are decorrelated.
class Reverb {
public:
    Reverb(const Room& room, int spread);
    float step(float in);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t pos = 0;
        float store = 0.0f;
    };
    struct Allpass {
        std::vector<float> line;
        std::size_t pos = 0;
    };
    std::vector<Comb> combs_;
    std::vector<Allpass> allpasses_;
    float feedback_, damp_;
};

/// Places voices into a sound with pan and sends, then renders the sends.
/// A looping mix wraps every tail (notes, echoes, room) round to its start.
class Mix {
public:
    Mix(std::size_t frames, int channels, bool loop);

    /// Adds `voice` from frame `at`; pan -1 (left) .. 1 (right), sends 0..1.
    void place(const Signal& voice, std::ptrdiff_t at, float gain, float pan = 0.0f, float reverb = 0.0f,
               float echo = 0.0f);
    std::size_t frames() const { return dry_.front().size(); }
    bool loops() const { return loop_; }

    /// The mix with echo and room added (not yet normalised).
    Sound render(const Space& space) const;

private:
    bool loop_;
    std::vector<Signal> dry_;
    Signal reverb_send_, echo_send_;
};

}  // namespace baker::sounds
