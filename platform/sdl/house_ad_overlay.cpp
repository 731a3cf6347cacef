/*
 * Shows one full-screen advert at a time, with kind_ as the state that input, time and drawing
 * depend on. A request sets kind_ and zeroes shown_for_, tick() ages the advert, and a tap, back
 * or the end of the video leads to finish(). Callbacks are queued in answers_ and run only in
 * update(), so none of them runs inside pointer() or tick(). An interstitial has no callback and
 * ends silently.
 */
#include "house_ad_overlay.h"

#include <cmath>
#include <string>

#include "platform/resources/resources.h"
#include "renderer.h"

namespace tw::sdl {

namespace {
constexpr Color kInk{0.29f, 0.145f, 0.27f, 1};
}

HitBox HouseAdOverlay::close_box() { return {930, 40, 120, 120}; }

// The video screen says what the video gives and shows it: the item's icon or the coins.
void HouseAdOverlay::draw_reward(Renderer& r) const {
    const std::string words = reward_.words.empty() ? "a surprise" : reward_.words;
    r.text("Watch to get", 84, kInk, true, {540, 330}, Align::Center);
    r.text(words + "!", 104, {0.93f, 0.33f, 0.55f, 1}, true, {540, 460}, Align::Center);
    const SDL_FRect tile{300, 760, 480, 480};
    r.fill_round(tile, 90, {1, 1, 1, 0.92f});
    const Sprite* picture = reward_.picture.empty() ? nullptr : Resources::main().sprite(reward_.picture);
    if (!r.sprite(picture, {tile.x + 50, tile.y + 50, tile.w - 100, tile.h - 100}))
        r.sprite(Resources::main().sprite("Video_Badge"), {tile.x + 90, tile.y + 90, tile.w - 180, tile.h - 180});
    r.text("The video plays by itself", 46, {kInk.r, kInk.g, kInk.b, 0.8f}, false, {540, 1640}, Align::Center);
}

void HouseAdOverlay::interstitial() {
    if (kind_ == Kind::Rewarded) return;  // a video the player asked for goes first
    // Also reached while an interstitial is already up, whose countdown then starts again from
    // zero.
    kind_ = Kind::Interstitial;
    shown_for_ = 0;
    pressed_close_ = false;
}

void HouseAdOverlay::rewarded(std::function<void(bool)> done, const Reward& reward) {
    if (kind_ == Kind::Rewarded) {
        // One video at a time: the second request is answered "not watched".
        answers_.emplace_back(std::move(done), false);
        return;
    }
    // This may replace an interstitial on screen, which loses nothing because it owes no answer.
    kind_ = Kind::Rewarded;
    done_ = std::move(done);
    reward_ = reward;
    shown_for_ = 0;
    pressed_close_ = false;
}

void HouseAdOverlay::update() {
    // The queue is emptied before any callback runs, so a callback may call rewarded() again: an
    // answer added then waits for the next update() and does not disturb this loop.
    auto due = std::move(answers_);
    answers_.clear();
    for (auto& [done, completed] : due)
        if (done) done(completed);
}

bool HouseAdOverlay::can_close() const {
    return kind_ == Kind::Rewarded || (kind_ == Kind::Interstitial && shown_for_ >= kCloseAfter);
}

void HouseAdOverlay::finish(bool completed) {
    if (kind_ == Kind::Rewarded) answers_.emplace_back(std::move(done_), completed);
    // A moved-from std::function has an unspecified value, so it is cleared explicitly.
    done_ = nullptr;
    kind_ = Kind::None;
    pressed_close_ = false;
}

void HouseAdOverlay::press_close() {
    if (can_close()) finish(false);
}

void HouseAdOverlay::back() {
    if (kind_ == Kind::Interstitial) press_close();
}

void HouseAdOverlay::tick(double seconds) {
    if (kind_ == Kind::None) return;
    shown_for_ += seconds;
    if (kind_ == Kind::Rewarded && shown_for_ >= kVideoLength) finish(true);
}

void HouseAdOverlay::pointer(const PointerEvent& e) {
    if (e.finger != 0) return;
    // The press counts only if closing was already allowed when the finger went down: down at 1.9
    // s and up at 2.1 s leaves an interstitial open.
    if (e.kind == PointerEvent::Kind::Down) pressed_close_ = can_close() && close_box().contains(e.position);
    if (e.kind != PointerEvent::Kind::Up) return;
    const bool hit = pressed_close_ && close_box().contains(e.position);
    pressed_close_ = false;
    if (hit) press_close();
}

void HouseAdOverlay::draw(Renderer& r) {
    if (kind_ == Kind::None) return;
    auto& res = Resources::main();
    const bool video = kind_ == Kind::Rewarded;
    const SDL_FRect screen{0, 0, 1080, 1920};
    r.fill(screen, {0.1f, 0.05f, 0.12f, 1});
    if (!r.sprite(res.sprite(video ? "Ads/House_Rewarded" : "Ads/House_Interstitial"), screen) && !video)
        r.text("Twirl & Squish", 110, {1, 1, 1, 1}, true, {540, 900}, Align::Center);
    if (video) draw_reward(r);
    const double limit = video ? kVideoLength : kCloseAfter;
    // Rounded up, so 0.5 s into an interstitial shows 2, and the pill goes at 2.0 s, just when
    // can_close() turns true.
    const int left = static_cast<int>(std::ceil(limit - shown_for_));
    if (left > 0) {
        // A pill at the top left counts the seconds that remain.
        r.fill_round({40, 50, 320, 100}, 50, {1, 1, 1, 0.9f});
        const std::string words = video ? "Reward in " + std::to_string(left) : "Close in " + std::to_string(left);
        r.text(words, 52, kInk, true, {200, 100}, Align::Center);
    }
    if (!can_close()) return;
    const HitBox b = close_box();
    // While held, the button is drawn 8 units smaller on each side (120 to 104) about the same
    // centre; the touch area keeps its size.
    const SDL_FRect box = pressed_close_ ? SDL_FRect{b.x + 8, b.y + 8, b.w - 16, b.h - 16} : SDL_FRect{b.x, b.y, b.w, b.h};
    if (!r.sprite(res.sprite("Ads/Close_Button"), box)) {
        r.fill_round(box, box.w / 2, {1, 1, 1, 0.9f});
        r.text("X", 80, kInk, true, {box.x + box.w / 2, box.y + box.h / 2}, Align::Center);
    }
}

}  // namespace tw::sdl
