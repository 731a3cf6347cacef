#include "play_switch.h"

namespace slime {

void PlaySwitch::describe(tw::TypeBuilder<PlaySwitch>& t) {
    t.field("shapesPlay", &PlaySwitch::shapesPlay, "root of the shapes play")
        .field("soapPlay", &PlaySwitch::soapPlay, "root of the soap-cutting play")
        .field("ambientBoard", &PlaySwitch::ambientBoard, "the ambient sound board")
        .field("otherPlays", &PlaySwitch::otherPlays, "plays hidden while one of these shows")
        .field("cycle", &PlaySwitch::cycle, "next-play step: 0 slime, 1 shapes, 2 soap")
        .handler("ShowShapes", &PlaySwitch::ShowShapes)
        .handler("ShowSoap", &PlaySwitch::ShowSoap)
        .handler("ShowBoard", &PlaySwitch::ShowBoard)
        .handler("HidePlays", &PlaySwitch::HidePlays)
        .handler("NextPlay", &PlaySwitch::NextPlay);
}

void PlaySwitch::show_only(tw::GameObject* play) {
    if (play)
        for (tw::GameObject* other : otherPlays)
            if (other) other->set_active(false);
    for (tw::GameObject* own : {shapesPlay, soapPlay, ambientBoard})
        if (own) own->set_active(own == play);
}

void PlaySwitch::NextPlay() {
    cycle = cycle < 2 ? cycle + 1 : 0;
    if (cycle == 0) {
        HidePlays();
        return;
    }
    // Only the slime's own objects are the controller's; the strip's plays are left as they are.
    for (tw::GameObject* own : {shapesPlay, soapPlay, ambientBoard})
        if (own) own->set_active(own == (cycle == 1 ? shapesPlay : soapPlay));
}

}  // namespace slime
