/*
 * Fills the component registry: four classes directly, then the rest through one function per
 * group.
 */
#include "game_controller.h"
#include "play_switch.h"
#include "shell/game.h"

namespace slime {
// Declared by hand, so a changed name or parameter list shows up only at link time.
void register_play_choice();
void register_body();
void register_plays();
void register_animations();
void register_maker();

void register_components() {
    auto& r = tw::ComponentRegistry::main();
    r.add<GameController>("GameController");
    r.add<BottomScroll>("BottomScroll");
    r.add<PlaySwitch>("PlaySwitch");
    r.add<MultiTouch>("MultiTouch");
    register_play_choice();
    register_body();
    register_plays();
    register_animations();
    register_maker();
}
}  // namespace slime
