// Shows the shapes play, the soap-cutting play and the ambient board from the
// menu panel, and hides them again when a play of the strip is chosen, so
// that two plays never overlap.
#pragma once

#include <vector>

#include "platform/api.h"

namespace slime {

class PlaySwitch : public tw::Component {
public:
    tw::GameObject* shapesPlay = nullptr;      ///< root of the shapes play
    tw::GameObject* soapPlay = nullptr;        ///< root of the soap-cutting play
    tw::GameObject* ambientBoard = nullptr;    ///< the ambient sound board
    std::vector<tw::GameObject*> otherPlays;   ///< the toy's other plays, hidden while one of these shows
    int cycle = 0;                             ///< step of the next-play cycle: 0 slime, 1 shapes, 2 soap

    void ShowShapes() { show_only(shapesPlay); }
    void ShowSoap() { show_only(soapPlay); }
    void ShowBoard() { show_only(ambientBoard); }
    /// Hides the three (a play of the strip was chosen).
    void HidePlays() { show_only(nullptr); }
    /// The next-play control's cycle: slime, shapes, soap, slime …; the slime's own objects are
    /// switched by the game controller beside it.
    void NextPlay();

    static void describe(tw::TypeBuilder<PlaySwitch>& t);

private:
    void show_only(tw::GameObject* play);
};

/// Turns multi-touch back on whenever its object is shown (the slime kneads with every finger,
/// while the drag plays turn it off).
class MultiTouchOn : public tw::Component {
public:
    void on_enable() override { tw::input().set_multi_touch(true); }
    void start() override { tw::input().set_multi_touch(true); }
    static void describe(tw::TypeBuilder<MultiTouchOn>&) {}
};

}  // namespace slime
