// A sound made while it plays (rather than read from a clip), rendered on the
// audio thread in small blocks.
#pragma once

namespace tw {

class LiveSound {
public:
    virtual ~LiveSound() = default;
    /// Audio thread: writes `frames` interleaved stereo frames (left, right), nominally
    /// in -1 .. 1. Must allocate nothing, take no lock and never throw.
    virtual void render(float* stereo, int frames) noexcept = 0;
};

}  // namespace tw
