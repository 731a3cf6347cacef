// The rate-us prompt: slides in 20 to 50 s after its screen starts unless the
// player already agreed to rate. Yes opens the store page for good; no only closes it.
#pragma once

#include "platform/api.h"

namespace shell {

/// Where the pop-up rests while shown, and where it goes when closed (out of view).
inline constexpr tw::Vec3 kRatePopUpShown{-1, 1.5f, 0};
inline constexpr tw::Vec3 kRatePopUpHidden{-1, 1002.5f, 0};
/// The prompt's random delay after the screen starts, seconds (closed range).
inline constexpr float kRateDelayMin = 20, kRateDelayMax = 50;

class RateUs_Script : public tw::Component {
public:
    void start() override;
    /// Yes: opens the app's store page and never asks again.
    void rate_yes();
    /// No: closes the pop-up; it comes back on a later visit.
    void rate_no();
    static void describe(tw::TypeBuilder<RateUs_Script>& t);

private:
    tw::Routine run();
    tw::Routine wait1();
};

}  // namespace shell
