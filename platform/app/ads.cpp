/*
 * Decides whether a house advert may appear and sees that a rewarded video's answer reaches the
 * game once. HouseAds counts each request, applies the pacing and hands over to a presenter. The
 * per-frame update later lets that presenter deliver its answer through the wrapped callback.
 * AdsService::main falls back to HouseAds while no other service is set.
 */
#include "ads.h"

#include <memory>

#include "../core/log.h"
#include "../time/clock.h"

namespace tw {

namespace {
AdsService* g_service = nullptr;
}

AdsService& AdsService::main() { return g_service ? *g_service : HouseAds::main(); }
void AdsService::set_main(AdsService* service) { g_service = service; }

HouseAds& HouseAds::main() {
    static HouseAds ads;
    static ScriptedPresenter scripted;
    // Checked on each call, so clearing the presenter lasts only until the next main().
    if (!ads.presenter_) ads.presenter_ = &scripted;
    return ads;
}

void ScriptedPresenter::rewarded(std::function<void(bool)> done, const Reward&) {
    pending_ = std::move(done);
    // Fixed at request time: changing next afterwards does not alter a pending answer. Abort and
    // NoFill both become false.
    answer_ = next == Rewarded::Complete;
    asked_at_ = Clock::main().frame();
}

void ScriptedPresenter::update() {
    if (!pending_ || Clock::main().frame() <= asked_at_) return;
    // Emptied before the call, so that done may ask for another video without its request being
    // wiped.
    auto done = std::move(pending_);
    pending_ = nullptr;
    done(answer_);
}

void HouseAds::initialize() {
    if (initialized_) return;
    initialized_ = true;
    Log::line("ads initialised (house adverts)");
}

void HouseAds::show_interstitial() {
    ++interstitial_requests_;
    const double now = Clock::main().now();
    // With one shown at 200 s, a request at 379 s is skipped and one at 380 s passes this test.
    if (now < kQuietStart || (last_shown_ >= 0 && now - last_shown_ < kMinGap)) {
        Log::line("interstitial skipped: too soon for a young player");
        return;
    }
    if (loading_left_at_ >= 0 && now - loading_left_at_ < kAfterLoading) {
        Log::line("interstitial skipped: right after a loading screen");
        return;
    }
    last_shown_ = now;
    ++interstitials_shown_;
    Log::line("interstitial shown");
    if (presenter_) presenter_->interstitial();
}

void HouseAds::show_rewarded(RewardedCallback done, const Reward& reward) {
    ++rewarded_requests_;
    last_reward_ = reward;
    if (!presenter_) {
        if (done) done(false, "house");
        return;
    }
    // One answer per request: a network that answers twice must not pay twice.
    auto answered = std::make_shared<bool>(false);
    presenter_->rewarded(
        [done = std::move(done), answered](bool completed) {
            if (*answered) return Log::line("rewarded video answered again; the repeat is ignored");
            *answered = true;
            Log::line(std::string("rewarded video ") + (completed ? "completed" : "not completed"));
            if (done) done(completed, "house");
        },
        reward);
}

void HouseAds::loading_screen_ended() { loading_left_at_ = Clock::main().now(); }

void HouseAds::show_banner(bool visible) { banner_ = visible; }

void HouseAds::update() {
    if (presenter_) presenter_->update();
}

}  // namespace tw
