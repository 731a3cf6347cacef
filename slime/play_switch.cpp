/*
 * Shows one of three plays at a time and keeps the controller in step with it. The show handlers
 * first tell the controller, if there is one, then pass their root to show_only, which does the
 * hiding. NextGame works the other way round: the controller moves on first, and the state it
 * lands on picks the root.
 */
#include "play_switch.h"

#include "game_controller.h"

namespace slime {

void PlaySwitch::describe(tw::TypeBuilder<PlaySwitch>& t) {
    t.field("gameController", &PlaySwitch::gameController, "switches the slime and the strip's plays")
        .field("shapesPlay", &PlaySwitch::shapesPlay, "root of the shapes play")
        .field("soapPlay", &PlaySwitch::soapPlay, "root of the soap-cutting play")
        .field("ambientBoard", &PlaySwitch::ambientBoard, "the ambient sound board")
        .field("otherPlays", &PlaySwitch::otherPlays, "the strip's plays, hidden while one of these shows")
        .handler("ShowShapes", &PlaySwitch::ShowShapes)
        .handler("ShowSoap", &PlaySwitch::ShowSoap)
        .handler("ShowBoard", &PlaySwitch::ShowBoard)
        .handler("HidePlays", &PlaySwitch::HidePlays)
        .handler("NextGame", &PlaySwitch::NextGame);
}

void PlaySwitch::ShowShapes() {
    if (gameController) gameController->SetShapesGame();
    show_only(shapesPlay);
}

void PlaySwitch::ShowSoap() {
    if (gameController) gameController->SetSoapCutting();
    show_only(soapPlay);
}

void PlaySwitch::ShowBoard() {
    // The board hides the slime like the other menu plays; the controller's two menu
    // choices hide the same objects.
    if (gameController) gameController->SetSoapCutting();
    show_only(ambientBoard);
}

// A null play hides the three roots but leaves otherPlays untouched, so whatever the strip is
// showing stays as it is; a handler whose own root is unset ends the same way.
void PlaySwitch::show_only(tw::GameObject* play) {
    if (play)
        for (tw::GameObject* other : otherPlays)
            if (other) other->set_active(false);
    for (tw::GameObject* own : {shapesPlay, soapPlay, ambientBoard})
        if (own) own->set_active(own == play);
}

void PlaySwitch::NextGame() {
    if (!gameController) return;
    gameController->NextGame();
    // The controller shows or hides the slime; the play of steps 1 and 2 is ours.
    switch (gameController->state) {
        case 1: show_only(shapesPlay); break;
        case 2: show_only(soapPlay); break;
        default: HidePlays(); break;
    }
}

}  // namespace slime
