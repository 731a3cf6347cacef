/*
 * Holds back a link until an arithmetic question is answered on a drawn number pad. ask() stores
 * the link and sets a question, pointer() turns a tap into a key for press(), and the right answer
 * closes the gate before passing the link to the open_ callback. Wrong answers bring a new
 * question and, after enough of them, a lock that tick() counts down. Hit tests and drawing share
 * key_box() and close_box(), so what is seen is what can be tapped.
 */
#include "parental_gate.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/resources/resources.h"
#include "renderer.h"

namespace tw::sdl {

namespace {
// The baked panel (480 x 760 px) drawn at twice its size; the question sits in
// its sum box right of the padlock, the typed answer below, then the pad.
constexpr SDL_FRect kPanel{60, 200, 960, 1520};
constexpr SDL_FPoint kQuestion{590, 540};
constexpr SDL_FRect kEntry{340, 650, 400, 130};
constexpr float kKeySide = 180, kKeyGap = 30, kPadTop = 820;
constexpr Color kInk{0.29f, 0.145f, 0.27f, 1};

SDL_FRect frect(const HitBox& b) { return {b.x, b.y, b.w, b.h}; }

// Rows of the pad: 1 2 3 / 4 5 6 / 7 8 9 / delete 0 enter.
int row_of(int key) { return key == 0 || key >= ParentalGate::kDelete ? 3 : (key - 1) / 3; }
int column_of(int key) {
    if (key == ParentalGate::kDelete) return 0;
    if (key == 0) return 1;
    if (key == ParentalGate::kEnter) return 2;
    return (key - 1) % 3;
}
std::string key_label(int key) {
    if (key == ParentalGate::kDelete) return "<";
    if (key == ParentalGate::kEnter) return "OK";
    return std::to_string(key);
}
}  // namespace

HitBox ParentalGate::key_box(int key) {
    // Centres three columns on x = 540: they start at 240, 450 and 660, and the last ends at 840.
    const float x = 540 - 1.5f * kKeySide - kKeyGap + static_cast<float>(column_of(key)) * (kKeySide + kKeyGap);
    const float y = kPadTop + static_cast<float>(row_of(key)) * (kKeySide + kKeyGap);
    return {x, y, kKeySide, kKeySide};
}
HitBox ParentalGate::close_box() { return {kPanel.x + kPanel.w - 130, kPanel.y + 10, 120, 120}; }

void ParentalGate::new_problem() {
    auto pick = [this](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); };
    // Both kinds take a grown-up a few seconds and lie far beyond a young child's guesses.
    if (pick(0, 1) == 0) {
        // Sums run from 28 to 98 and the products below from 24 to 81, so each answer has two
        // digits.
        const int a = pick(14, 59), b = pick(14, 39);
        question_ = std::to_string(a) + " + " + std::to_string(b);
        answer_ = a + b;
    } else {
        const int a = pick(6, 9), b = pick(4, 9);
        question_ = std::to_string(a) + " x " + std::to_string(b);
        answer_ = a * b;
    }
    typed_.clear();
}

// The count of wrong answers and any running lock are left alone, so closing and asking again does
// not get round them.
void ParentalGate::ask(const std::string& url) {
    url_ = url;
    new_problem();
    note_.clear();
    pressed_ = -2;
    open_now_ = true;
}

void ParentalGate::close() {
    open_now_ = false;
    pressed_ = -2;
}

void ParentalGate::tick(double seconds) {
    // Stops at zero: 0.5 s left and a 0.6 s frame give 0, not a negative wait.
    if (lock_left_ > 0) lock_left_ = std::max(0.0, lock_left_ - seconds);
}

void ParentalGate::wrong_answer() {
    Log::line("grown-ups' check not passed: nothing opened");
    // Replaced on each miss, which also clears the typed digits, so one question cannot be tried
    // number by number.
    new_problem();
    if (++wrong_ < kTries) {
        note_ = "Not quite. Here is a new one.";
        return;
    }
    wrong_ = 0;
    lock_left_ = kLockSeconds;
    // draw() shows the waiting text during the lock; with no note, the usual hint returns after
    // it.
    note_.clear();
}

void ParentalGate::press(int key) {
    if (!open_now_ || locked() || key < 0 || key > kEnter) return;
    if (key == kDelete) {
        if (!typed_.empty()) typed_.pop_back();
        return;
    }
    if (key != kEnter) {
        if (typed_.size() < kMaxDigits) typed_ += static_cast<char>('0' + key);
        return;
    }
    if (typed_.empty()) return;
    // stoi cannot throw for lack of digits here: typed_ is not empty, and press() adds nothing but
    // digits.
    if (std::stoi(typed_) != answer_) return wrong_answer();
    wrong_ = 0;
    // Copied before closing, so a callback that calls ask() again finds the gate closed and cannot
    // change the link it was given.
    const std::string url = url_;
    close();
    if (open_) open_(url);
}

void ParentalGate::pointer(const PointerEvent& e) {
    if (e.finger != 0 || e.kind == PointerEvent::Kind::Wheel) return;
    auto box_at = [](Vec2 p) {
        for (int key = 0; key <= kEnter; ++key)
            if (key_box(key).contains(p)) return key;
        // -1 stands for the close button and -2 for no box; keys are 0 and up.
        return close_box().contains(p) ? -1 : -2;
    };
    if (e.kind == PointerEvent::Kind::Down) pressed_ = box_at(e.position);
    if (e.kind != PointerEvent::Kind::Up) return;
    const int pressed = pressed_;
    pressed_ = -2;
    // Like a button: pressed and released on the same box.
    if (pressed == -2 || box_at(e.position) != pressed) return;
    // Handled before press(), which ignores keys during a lock, so the gate can still be closed
    // then.
    if (pressed == -1) return close();
    press(pressed);
}

void ParentalGate::draw(Renderer& r) {
    if (!open_now_) return;
    auto& res = Resources::main();
    r.fill({0, 0, 1080, 1920}, {0.16f, 0.07f, 0.2f, 0.72f});
    const bool baked = r.sprite(res.sprite("UI/Gate_Panel"), kPanel);
    // Without the panel image, plain shapes and a title stand in, and the question moves to the
    // middle as there is no padlock to avoid.
    if (!baked) {
        r.fill_round({kPanel.x, kPanel.y + 100, kPanel.w, kPanel.h - 120}, 60, {1, 0.97f, 0.94f, 1});
        r.fill_round({kPanel.x + 120, kPanel.y + 30, kPanel.w - 240, 150}, 40, {0.45f, 0.7f, 0.98f, 1});
        r.text("Ask a grown-up", 76, {1, 1, 1, 1}, true, {540, kPanel.y + 105}, Align::Center);
    }
    // The baked panel has a padlock at the left of its sum box.
    // Short words, so a two-digit sum stays clear of the padlock.
    r.text(question_ + " = ?", 84, kInk, true, baked ? kQuestion : SDL_FPoint{540, kQuestion.y},
           Align::Center);
    r.fill_round(kEntry, 30, {1, 1, 1, 1});
    const bool waiting = locked();
    const std::string entry = waiting ? "" : typed_.empty() ? "?" : typed_;
    r.text(entry, 96, {kInk.r, kInk.g, kInk.b, typed_.empty() ? 0.35f : 1}, true,
           {kEntry.x + kEntry.w / 2, kEntry.y + kEntry.h / 2}, Align::Center);
    for (int key = 0; key <= kEnter; ++key) {
        const SDL_FRect box = frect(key_box(key));
        const bool down = pressed_ == key && !waiting;
        // A held key is drawn 8 px smaller on each side, 164 instead of 180, while its hit box
        // keeps its size.
        const SDL_FRect shown = down ? SDL_FRect{box.x + 8, box.y + 8, box.w - 16, box.h - 16} : box;
        const Color tint = waiting ? Color{0.7f, 0.7f, 0.7f, 0.6f} : down ? Color{0.85f, 0.85f, 0.85f, 1} : Color{};
        if (!r.sprite(res.sprite("UI/Answer_Button"), shown, tint)) r.fill_round(shown, 40, {0.6f, 0.82f, 1, 1});
        r.text(key_label(key), down ? 72 : 80, kInk, true, {box.x + box.w / 2, box.y + box.h / 2}, Align::Center);
    }
    const std::string note =
        waiting ? "Too many tries. Wait " + std::to_string(static_cast<int>(std::ceil(lock_left_))) + " s." : note_;
    r.text(note.empty() ? "Grown-ups: type the answer, then OK" : note, 46, {1, 1, 1, 1}, true,
           {540, kPanel.y + kPanel.h + 80}, Align::Center);
    const SDL_FRect close = frect(close_box());
    if (!r.sprite(res.sprite("Ads/Close_Button"), close)) {
        r.fill_round(close, close.w / 2, {1, 1, 1, 0.95f});
        r.text("X", 80, kInk, true, {close.x + close.w / 2, close.y + close.h / 2}, Align::Center);
    }
}

}  // namespace tw::sdl
