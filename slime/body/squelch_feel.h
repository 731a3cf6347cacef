// What the fingers on the slime do, in the few numbers the live squelch
// follows: how fast the fastest finger moves, how far the slime is pressed in
// and how many fingers are on it. Fixed storage: fed every frame, it allocates nothing.
#pragma once

#include <array>

#include "platform/audio/squelch.h"
#include "platform/core/math.h"

namespace slime {

class SquelchFeel {
public:
    /// Canvas pixels a second that count as a fast knead (speed 1).
    static constexpr float kFastSpeed = 2500;
    /// World units of dent that count as pressed right in (depth 1).
    static constexpr float kDeepDent = 0.5f;

    /// Starts a frame of `dt` seconds.
    void begin(float dt);
    /// A finger (or the mouse, id -1) over the slime at canvas point `at`.
    void finger(int id, tw::Vec2 at);
    /// Ends the frame: the feel, with the slime's largest dent in world units.
    tw::TouchFeel end(float dent);
    /// The deepest press since the last lift, 0 .. 1.
    float deepest() const { return deepest_; }
    /// Every finger lifted.
    void lift();

private:
    struct Track {
        int id = 0;
        tw::Vec2 at;
        bool live = false, seen = false;
    };
    std::array<Track, 10> tracks_{};
    float dt_ = 1.0f / 60, fastest_ = 0, deepest_ = 0;
    int fingers_ = 0;
};

}  // namespace slime
