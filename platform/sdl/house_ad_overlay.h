// House adverts drawn over the game: an interstitial that can be closed after
// 2 s, and a rewarded video that counts down 5 s (closing it early means it
// was not watched). The answer reaches the game on the main thread, in the
// engine's ads step after the overlay closed.
#pragma once

#include <functional>
#include <vector>

#include "overlay.h"
#include "platform/app/ads.h"

namespace tw::sdl {

class HouseAdOverlay : public Overlay, public AdPresenter {
public:
    static constexpr double kCloseAfter = 2;  ///< seconds before an interstitial can be closed
    static constexpr double kVideoLength = 5; ///< seconds a rewarded video runs

    // --- AdPresenter ---
    void interstitial() override;
    void rewarded(std::function<void(bool completed)> done, const Reward& reward) override;
    void update() override;

    // --- Overlay ---
    bool is_open() const override { return kind_ != Kind::None; }
    void pointer(const PointerEvent& e) override;
    void tick(double seconds) override;
    void draw(Renderer& r) override;
    /// Back (Esc) closes an interstitial once its countdown has ended; a video ends by itself.
    void back() override;

    bool showing_rewarded() const { return kind_ == Kind::Rewarded; }
    bool can_close() const;
    /// The close button, as a tap on it would.
    void press_close();
    static HitBox close_box();

private:
    enum class Kind { None, Interstitial, Rewarded };
    void finish(bool completed);
    void draw_reward(Renderer& r) const;

    Kind kind_ = Kind::None;
    double shown_for_ = 0;
    bool pressed_close_ = false;
    std::function<void(bool)> done_;
    Reward reward_;  ///< what the video on screen gives
    std::vector<std::pair<std::function<void(bool)>, bool>> answers_;  ///< delivered in update()
};

}  // namespace tw::sdl
