// Game time: frame time, the game clock since start and the target frame rate.
#pragma once

#include <cstdint>

namespace tw {

class Clock {
public:
    /// Seconds the last frame took (exactly 1/60 s in headless mode).
    double delta() const { return delta_; }
    /// Game seconds since start; in fixed-step mode exactly frame / 60, so waits never drift.
    double now() const { return now_; }
    /// Frames advanced since start.
    std::uint64_t frame() const { return frame_; }
    /// Frames per second the window loop aims for; 60 by default.
    int target_frame_rate() const { return rate_; }
    void set_target_frame_rate(int rate) { rate_ = rate > 0 ? rate : kFixedRate; }
    /// How long the window loop waits after a frame that took `spent` seconds, to keep to the target rate.
    double time_left_in_frame(double spent) const {
        const double left = 1.0 / rate_ - spent;
        return left > 0 ? left : 0;
    }

    /// Fixed-step mode (headless): every frame is exactly 1/60 s whatever the target rate, so that
    /// scripts and tests count the same frames on every machine.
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

    static constexpr int kFixedRate = 60;

private:
    double delta_ = 0, now_ = 0;
    double skipped_ = 0;  ///< seconds skipped asleep
    std::uint64_t frame_ = 0;
    int rate_ = kFixedRate;
    bool fixed_ = true;
};

inline void Clock::advance(double real_seconds) {
    ++frame_;
    if (fixed_) {
        delta_ = 1.0 / kFixedRate;
        now_ = skipped_ + static_cast<double>(frame_) / kFixedRate;
    } else {
        // A long stall (a breakpoint, a minimised window) counts as one slow frame, not a jump.
        delta_ = real_seconds > 0.1 ? 0.1 : real_seconds;
        now_ += delta_;
    }
}

}  // namespace tw
