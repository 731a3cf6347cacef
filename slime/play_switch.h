// Shows the shapes play, the soap-cutting play and the ambient board from the
// menu panel, and hides them again when a play of the strip is chosen, so
// that two plays never overlap.
#pragma once

#include <vector>

#include "platform/api.h"

namespace slime {

class GameController;

class PlaySwitch : public tw::Component {
public:
    GameController* gameController = nullptr;  ///< switches the slime and the strip's plays
    tw::GameObject* shapesPlay = nullptr;      ///< root of the shapes play
    tw::GameObject* soapPlay = nullptr;        ///< root of the soap-cutting play
    tw::GameObject* ambientBoard = nullptr;    ///< the ambient sound board
    std::vector<tw::GameObject*> otherPlays;   ///< the strip's plays, hidden while one of these shows

    void ShowShapes();
    void ShowSoap();
    void ShowBoard();
    /// Hides the three (a play of the strip was chosen).
    void HidePlays() { show_only(nullptr); }
    /// The next-play control: steps the controller's cycle (slime, shapes, soap, slime …) and
    /// shows the play of the new step.
    void NextGame();

    static void describe(tw::TypeBuilder<PlaySwitch>& t);

private:
    void show_only(tw::GameObject* play);
};

/// Sets multi-touch whenever its object is shown: the slime kneads with every finger, while the
/// shapes play follows one finger only.
class MultiTouch : public tw::Component {
public:
    bool on = true;
    void on_enable() override { tw::input().set_multi_touch(on); }
    static void describe(tw::TypeBuilder<MultiTouch>& t) { t.field("on", &MultiTouch::on, "every finger counts"); }
};

}  // namespace slime
