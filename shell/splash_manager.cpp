/*
 * Gates the first launch on the privacy notice, then plays the loading animation and moves on. A
 * stored "accept" of 1 makes start run the routine itself; otherwise start returns and only Accept
 * launches it. Reading the policy changes no state, so the notice stays up.
 */
#include "splash_manager.h"

#include "moves.h"

namespace shell {

void SplashManager::describe(tw::TypeBuilder<SplashManager>& t) {
    t.field("policyPanel", &SplashManager::policyPanel, "the privacy notice, shown when the scene starts")
        .field("url", &SplashManager::url, "privacy policy page; the app's settings when empty")
        .field("loadingParts", &SplashManager::loadingParts, "the loading bar and word, hidden behind the notice")
        .handler("Accept", &SplashManager::Accept)
        .handler("Policy", &SplashManager::Policy);
}

void SplashManager::awake() {
    // A url set in the scene is kept; only an empty one is filled in, for Policy to open.
    if (url.empty()) url = tw::app().config().privacy_url;
}

void SplashManager::start() {
    // The ads service starts whatever the answer to the notice will be.
    tw::ads().initialize();
    // Any value but 1 counts as not accepted.
    if (tw::prefs().get("accept") != 1) {
        show_loading(false);
        return;
    }
    if (policyPanel) policyPanel->set_active(false);
    start_routine(routine());
}

void SplashManager::Accept() {
    tw::prefs().set("accept", 1);
    if (policyPanel) policyPanel->set_active(false);
    show_loading(true);
    start_routine(routine());
}

void SplashManager::show_loading(bool shown) {
    // Null entries in the list are skipped.
    for (tw::GameObject* part : loadingParts)
        if (part) part->set_active(shown);
}

void SplashManager::Policy() { tw::app().open_url(url); }

tw::Routine SplashManager::routine() {
    // The waits total 0.5 + 3 × 1 + 0.5 = 4 s.
    co_await tw::wait(0.5);
    if (!slide_x("DepthMask", 0.88f)) co_return;
    co_await tw::wait(1);
    if (!slide_x("Dot1", 1.09f) || !slide_x("DepthMask", 1.63f)) co_return;
    co_await tw::wait(1);
    if (!slide_x("Dot2", 1.33f) || !slide_x("DepthMask", 2.65f)) co_return;
    co_await tw::wait(1);
    if (!slide_x("Dot3", 1.59f) || !slide_x("DepthMask", 3.8f)) co_return;
    co_await tw::wait(0.5);
    // Goes by build order: the main menu must directly follow this scene.
    tw::load_scene(tw::current_scene() + 1);
}

}  // namespace shell
