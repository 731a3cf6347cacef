// The grown-ups' check in front of every external address: a sum with three
// answers. The right one opens the address; a wrong one or the close button
// opens nothing and puts the game back as it was.
#pragma once

#include <array>
#include <functional>
#include <random>
#include <string>

#include "overlay.h"

namespace tw::sdl {

class ParentalGate : public Overlay {
public:
    using Opener = std::function<void(const std::string& url)>;
    explicit ParentalGate(Opener open) : open_(std::move(open)) {}

    /// Puts the check in front of the game for this address (a newer address replaces an open one).
    void ask(const std::string& url);
    bool is_open() const override { return open_now_; }
    void pointer(const PointerEvent& e) override;
    void draw(Renderer& r) override;
    void back() override { close(); }

    // What the check shows (for tests and screenshots).
    int first() const { return a_; }
    int second() const { return b_; }
    const std::array<int, 3>& answers() const { return answers_; }
    /// Answers as a tap on that answer button would.
    void choose(int answer_index);
    void close();

    static HitBox answer_box(int index);
    static HitBox close_box();

private:
    Opener open_;
    std::string url_;
    bool open_now_ = false;
    int a_ = 0, b_ = 0;
    std::array<int, 3> answers_{};
    int pressed_ = -2;  ///< the box the press began on: 0..2 answers, -1 close, -2 none
    std::minstd_rand random_{std::random_device{}()};
};

}  // namespace tw::sdl
