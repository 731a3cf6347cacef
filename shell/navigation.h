// The two controllers that only navigate: the selection screen's choice of
// dress-up or slime, and the home button that goes back to the selection screen.
#pragma once

#include "platform/api.h"

namespace shell {

class Selection_Script : public tw::Component {
public:
    /// Dress-up: through the loading screen to the studio.
    void dressup();
    /// Slime: through the loading screen to the slime toy.
    void slime();
    static void describe(tw::TypeBuilder<Selection_Script>& t);
};

class Home_Script : public tw::Component {
public:
    /// Asks for an interstitial and opens the selection screen at once, advert or not.
    void home();
    static void describe(tw::TypeBuilder<Home_Script>& t);
};

}  // namespace shell
