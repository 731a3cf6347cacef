// The main menu: a freshly drawn music track at every visit, the title and
// buttons sliding in one after another, and the play, more and rate buttons.
#pragma once

#include <cstdint>

#include "platform/api.h"

namespace shell {

class MainMenu_Script : public tw::Component {
public:
    void start() override;
    /// Play button: opens the selection screen 0.3 s later.
    void play();
    /// More-games button: the maker's page of apps on the store.
    void more();
    /// Rate button: the app's own page on the store.
    void rate();

    /// Number (1 to 3) of the track drawn at the last start; 0 before that.
    std::int32_t track() const { return sound; }

    static void describe(tw::TypeBuilder<MainMenu_Script>& t);

private:
    tw::Routine run();
    tw::Routine open_selection();
    std::int32_t sound = 0;
};

/// Marks a music source so that scene loads leave it playing.
class BgSoundScript : public tw::Component {
public:
    void start() override;
    static void describe(tw::TypeBuilder<BgSoundScript>&) {}
};

}  // namespace shell
