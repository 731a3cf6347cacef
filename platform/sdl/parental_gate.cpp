#include "parental_gate.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/resources/resources.h"
#include "renderer.h"

namespace tw::sdl {

namespace {
// The panel and its parts on the 1080 x 1920 canvas: the baked panel (4.8 x 4.2
// units) drawn at 200 px a unit, its sum box right of the padlock, three answers.
constexpr SDL_FRect kPanel{60, 540, 960, 840};
constexpr SDL_FPoint kQuestion{580, 880};
constexpr float kAnswerY = 1150 - 112, kAnswerSide = 224;
constexpr float kAnswerX[3] = {280 - 112, 540 - 112, 800 - 112};
constexpr Color kInk{0.29f, 0.145f, 0.27f, 1};

SDL_FRect frect(const HitBox& b) { return {b.x, b.y, b.w, b.h}; }
}  // namespace

HitBox ParentalGate::answer_box(int i) { return {kAnswerX[i], kAnswerY, kAnswerSide, kAnswerSide}; }
HitBox ParentalGate::close_box() { return {kPanel.x + kPanel.w - 130, kPanel.y - 125, 120, 120}; }

void ParentalGate::ask(const std::string& url) {
    url_ = url;
    a_ = std::uniform_int_distribution<int>(3, 9)(random_);
    b_ = std::uniform_int_distribution<int>(2, 9)(random_);
    const int right = a_ + b_;
    answers_ = {right, 0, 0};
    for (int i = 1; i < 3; ++i) {
        int wrong;
        do {
            const int step = std::uniform_int_distribution<int>(1, 4)(random_);
            wrong = std::uniform_int_distribution<int>(0, 1)(random_) ? right + step : right - step;
        } while (wrong < 1 || std::find(answers_.begin(), answers_.begin() + i, wrong) != answers_.begin() + i);
        answers_[static_cast<std::size_t>(i)] = wrong;
    }
    std::shuffle(answers_.begin(), answers_.end(), random_);
    pressed_ = -2;
    open_now_ = true;
}

void ParentalGate::close() {
    open_now_ = false;
    pressed_ = -2;
}

void ParentalGate::choose(int index) {
    if (!open_now_ || index < 0 || index > 2) return;
    const bool right = answers_[static_cast<std::size_t>(index)] == a_ + b_;
    const std::string url = url_;
    close();
    if (!right) {
        Log::line("grown-ups' check not passed: nothing opened");
        return;
    }
    if (open_) open_(url);
}

void ParentalGate::pointer(const PointerEvent& e) {
    if (e.finger != 0) return;
    auto box_at = [](Vec2 p) {
        for (int i = 0; i < 3; ++i)
            if (answer_box(i).contains(p)) return i;
        return close_box().contains(p) ? -1 : -2;
    };
    if (e.kind == PointerEvent::Kind::Down) pressed_ = box_at(e.position);
    if (e.kind != PointerEvent::Kind::Up) return;
    const int pressed = pressed_;
    pressed_ = -2;
    // Like a button: pressed and released on the same box.
    if (pressed == -2 || box_at(e.position) != pressed) return;
    if (pressed == -1) close();
    if (pressed >= 0) choose(pressed);
}

void ParentalGate::draw(Renderer& r) {
    if (!open_now_) return;
    auto& res = Resources::main();
    r.fill({0, 0, 1080, 1920}, {0.16f, 0.07f, 0.2f, 0.72f});
    const bool baked = r.sprite(res.sprite("UI/Gate_Panel"), kPanel);
    if (!baked) {
        r.fill_round(kPanel, 60, {1, 0.97f, 0.94f, 1});
        r.fill_round({kPanel.x + 120, kPanel.y - 40, kPanel.w - 240, 150}, 40, {0.45f, 0.7f, 0.98f, 1});
        r.text("Ask a grown-up", 76, {1, 1, 1, 1}, true, {540, kPanel.y + 35}, Align::Center);
    }
    const std::string question = "What is " + std::to_string(a_) + " + " + std::to_string(b_) + "?";
    // The baked panel has a padlock at the left of its sum box.
    r.text(question, 88, kInk, true, baked ? kQuestion : SDL_FPoint{540, kQuestion.y}, Align::Center);
    for (int i = 0; i < 3; ++i) {
        const SDL_FRect box = frect(answer_box(i));
        const bool down = pressed_ == i;
        const SDL_FRect shown = down ? SDL_FRect{box.x + 8, box.y + 8, box.w - 16, box.h - 16} : box;
        if (!r.sprite(res.sprite("UI/Answer_Button"), shown)) r.fill_round(shown, 40, {0.6f, 0.82f, 1, 1});
        r.text(std::to_string(answers_[static_cast<std::size_t>(i)]), down ? 80 : 88, kInk, true,
               {box.x + box.w / 2, box.y + box.h / 2}, Align::Center);
    }
    r.text("Grown-ups: solve the sum to go on", 46, {1, 1, 1, 1}, true, {540, kPanel.y + kPanel.h + 90}, Align::Center);
    const SDL_FRect close = frect(close_box());
    if (!r.sprite(res.sprite("Ads/Close_Button"), close)) {
        r.fill_round(close, close.w / 2, {1, 1, 1, 0.95f});
        r.text("X", 80, kInk, true, {close.x + close.w / 2, close.y + close.h / 2}, Align::Center);
    }
}

}  // namespace tw::sdl
