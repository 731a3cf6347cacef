// Game time: frame time, the game clock since start and the target frame rate.
#pragma once

#include <cstdint>

namespace tw {

class Clock {
public:
    /// Seconds the last frame took (exactly 1/60 s in headless mode).
    double delta() const { return delta_; }
    /// Game seconds since start; in fixed-step mode exactly frame / rate, so waits never drift.
    double now() const { return now_; }
    /// Frames advanced since start.
    std::uint64_t frame() const { return frame_; }
    /// Frames per second the loop aims for; 60 by default.
    int target_frame_rate() const { return rate_; }
    void set_target_frame_rate(int rate) { rate_ = rate > 0 ? rate : 60; }

    /// Fixed-step mode (headless): every frame is exactly 1 / rate seconds.
    void set_fixed_step(bool fixed) { fixed_ = fixed; }
    bool fixed_step() const { return fixed_; }

    /// Starts the next frame; `real_seconds` is ignored in fixed-step mode.
    void advance(double real_seconds);
    /// Moves the game clock on by time spent asleep between frames (no frame passes).
    void skip(double seconds) {
        if (seconds <= 0) return;
        skipped_ += seconds;
        now_ += seconds;
    }

    /// The one clock of the running engine.
    static Clock& main();

private:
    double delta_ = 0, now_ = 0;
    double skipped_ = 0;  ///< seconds skipped asleep
    std::uint64_t frame_ = 0;
    int rate_ = 60;
    bool fixed_ = true;
};

inline void Clock::advance(double real_seconds) {
    ++frame_;
    if (fixed_) {
        delta_ = 1.0 / rate_;
        now_ = skipped_ + static_cast<double>(frame_) / rate_;
    } else {
        // A long stall (a breakpoint, a minimised window) counts as one slow frame, not a jump.
        delta_ = real_seconds > 0.1 ? 0.1 : real_seconds;
        now_ += delta_;
    }
}

}  // namespace tw
