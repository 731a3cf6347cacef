/*
 * Shows the rating prompt after a random delay and closes it on either answer. Both handlers end
 * in wait1, which slides the pop-up away; only yes sets "rate_done", the flag that run checks.
 */
#include "rate_us_script.h"

#include "moves.h"

namespace shell {

void RateUs_Script::describe(tw::TypeBuilder<RateUs_Script>& t) {
    t.handler("rate_yes", &RateUs_Script::rate_yes).handler("rate_no", &RateUs_Script::rate_no);
}

void RateUs_Script::start() { start_routine(run()); }

tw::Routine RateUs_Script::run() {
    co_await tw::wait(tw::Random::range(kRateDelayMin, kRateDelayMax));
    // Read after the delay, so the flag counts as it stands when the pop-up is due.
    if (tw::prefs().get("rate_done") != 0) co_return;
    if (!play_sound("PopUp_Sound")) co_return;
    slide_to("RateUs_PopUp", kRatePopUpShown.x, kRatePopUpShown.y, tw::Ease::OutBack);
}

void RateUs_Script::rate_yes() {
    // A missing sound ends the handler here: no page opens, no flag is set and the pop-up stays.
    if (!play_sound("Button_Sound1")) return;
    tw::app().open_url(tw::app().config().store_page());
    tw::prefs().set("rate_done", 1);
    start_routine(wait1());
}

void RateUs_Script::rate_no() {
    if (!play_sound("Button_Sound2")) return;
    start_routine(wait1());
}

tw::Routine RateUs_Script::wait1() {
    co_await tw::wait(0.5);
    slide_to("RateUs_PopUp", kRatePopUpHidden.x, kRatePopUpHidden.y, tw::Ease::OutBack);
}

}  // namespace shell
