// The splash: starts the ads service, holds the first launch on the privacy
// notice until it is accepted, then plays the dots and opens the main menu.
#pragma once

#include <string>
#include <vector>

#include "platform/api.h"

namespace shell {

class SplashManager : public tw::Component {
public:
    /// The privacy notice with its accept button and policy link; shown when the scene starts.
    tw::GameObject* policyPanel = nullptr;
    /// Address of the privacy policy page; the app's settings give it when the scene leaves it empty.
    std::string url;
    /// The loading bar and word: hidden while the notice waits, so that nothing reads "Loading" behind it.
    std::vector<tw::GameObject*> loadingParts;

    void awake() override;
    void start() override;
    /// The notice's accept button: remembers the answer and goes on to the menu.
    void Accept();
    /// The notice's link: opens the privacy policy page in the browser.
    void Policy();

    static void describe(tw::TypeBuilder<SplashManager>& t);

private:
    tw::Routine routine();
    void show_loading(bool shown);
};

}  // namespace shell
