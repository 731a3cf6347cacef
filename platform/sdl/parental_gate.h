// The grown-ups' check in front of every external address: one problem a young
// child cannot solve or guess (a two-digit sum or a times-table product), typed
// on a number pad and confirmed. A wrong answer brings a new problem; three in
// a row lock the pad for a short while, so blind tapping never gets through.
#pragma once

#include <functional>
#include <random>
#include <string>

#include "overlay.h"

namespace tw::sdl {

class ParentalGate : public Overlay {
public:
    using Opener = std::function<void(const std::string& url)>;
    static constexpr int kTries = 3;               ///< wrong answers before the pad locks
    static constexpr double kLockSeconds = 30;     ///< how long it stays locked
    static constexpr int kDelete = 10, kEnter = 11;  ///< keys besides the digits 0..9
    static constexpr std::size_t kMaxDigits = 3;

    explicit ParentalGate(Opener open, unsigned seed = std::random_device{}()) : open_(std::move(open)), random_(seed) {}

    /// Puts the check in front of the game for this address (a newer address replaces an open one).
    void ask(const std::string& url);
    bool is_open() const override { return open_now_; }
    void pointer(const PointerEvent& e) override;
    /// Counts the lock down; runs whether or not the check is open, so closing it does not stop the clock.
    void tick(double seconds) override;
    void draw(Renderer& r) override;
    void back() override { close(); }

    // What the check shows (for tests and screenshots).
    const std::string& question() const { return question_; }
    int answer() const { return answer_; }
    const std::string& typed() const { return typed_; }
    bool locked() const { return lock_left_ > 0; }
    /// Presses a key of the pad as a tap on it would: a digit, kDelete or kEnter.
    void press(int key);
    void close();

    static HitBox key_box(int key);
    static HitBox close_box();

private:
    void new_problem();
    void wrong_answer();

    Opener open_;
    std::string url_;
    bool open_now_ = false;
    std::string question_, typed_, note_;
    int answer_ = 0;
    int wrong_ = 0;          ///< wrong answers since the last lock or right answer
    double lock_left_ = 0;   ///< seconds until the pad answers again
    int pressed_ = -2;       ///< the key the press began on: 0..11, -1 close, -2 none
    std::minstd_rand random_;
};

}  // namespace tw::sdl
