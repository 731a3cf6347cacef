// The ads service the game talks to, and the stand-in that serves our own
// house adverts. Pacing for young players lives here: no interstitial in the
// first 2 minutes after launch, none within 3 minutes of play of the last one
// shown, and none just after a loading screen (the child has waited already).
#pragma once

#include <functional>
#include <string>

namespace tw {

/// Called on the main thread when a rewarded video closes.
using RewardedCallback = std::function<void(bool completed, const std::string& advertiser)>;

/// What a rewarded video gives the player, told on the video screen before it plays.
struct Reward {
    std::string words;    ///< "50 coins", "this dress"
    std::string picture;  ///< resource path of a picture of it (an item's icon), or empty
};

class AdsService {
public:
    virtual ~AdsService() = default;
    virtual void initialize() = 0;
    virtual void show_interstitial() = 0;
    virtual void show_rewarded(RewardedCallback done, const Reward& reward) = 0;
    virtual void show_banner(bool visible) = 0;
    virtual bool initialized() const = 0;

    static AdsService& main();
    static void set_main(AdsService* service);
};

/// How a house advert is put in front of the player: the window back end
/// draws an overlay; headless answers as the driver says, on the next frame.
class AdPresenter {
public:
    enum class Rewarded { Complete, Abort, NoFill };
    virtual ~AdPresenter() = default;
    virtual void interstitial() = 0;
    /// Must call `done(completed)` later, on the main thread (never from inside this call).
    virtual void rewarded(std::function<void(bool completed)> done, const Reward& reward) = 0;
    virtual void update() {}
};

/// Headless presenter: rewarded videos answer on the next frame as set.
class ScriptedPresenter : public AdPresenter {
public:
    Rewarded next = Rewarded::Complete;
    void interstitial() override {}
    void rewarded(std::function<void(bool)> done, const Reward& reward) override;
    void update() override;

private:
    std::function<void(bool)> pending_;
    bool answer_ = false;
    unsigned long long asked_at_ = 0;  ///< frame of the request
};

class HouseAds : public AdsService {
public:
    void initialize() override;
    bool initialized() const override { return initialized_; }
    void show_interstitial() override;
    void show_rewarded(RewardedCallback done, const Reward& reward) override;
    void show_banner(bool visible) override;

    /// A new launch: pacing and counts start over (the engine calls it at start).
    void restart() {
        interstitial_requests_ = interstitials_shown_ = rewarded_requests_ = 0;
        last_shown_ = -1;
        loading_left_at_ = -1;
    }
    /// The loading screen gave way to the scene it opened (the engine calls it at that scene switch).
    void loading_screen_ended();
    /// Called once per frame by the engine (delivers callbacks).
    void update();
    void set_presenter(AdPresenter* presenter) { presenter_ = presenter; }
    AdPresenter* presenter() const { return presenter_; }

    int interstitial_requests() const { return interstitial_requests_; }
    int interstitials_shown() const { return interstitials_shown_; }
    /// Game time of the last interstitial shown; negative before the first.
    double last_shown_at() const { return last_shown_; }
    int rewarded_requests() const { return rewarded_requests_; }
    /// The reward of the last video asked for.
    const Reward& last_reward() const { return last_reward_; }
    bool banner_visible() const { return banner_; }

    static constexpr double kQuietStart = 120;   ///< seconds after launch with no interstitial
    static constexpr double kMinGap = 180;       ///< seconds of play between interstitials
    static constexpr double kAfterLoading = 30;  ///< seconds after a loading screen with no interstitial

    static HouseAds& main();

private:
    AdPresenter* presenter_ = nullptr;
    bool initialized_ = false, banner_ = false;
    int interstitial_requests_ = 0, interstitials_shown_ = 0, rewarded_requests_ = 0;
    double last_shown_ = -1;
    double loading_left_at_ = -1;  ///< game time the last loading screen ended; negative before one
    Reward last_reward_;
};

}  // namespace tw
