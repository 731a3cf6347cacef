#include "game_controller.h"
#include "jellyfier.h"
#include "raycaster.h"
#include "shell/game.h"
#include "slime_manager.h"

namespace slime {
void register_play_choice();
void register_driver_queries();
void register_plays();

void register_components() {
    auto& r = tw::ComponentRegistry::main();
    r.add<Jellyfier>("Jellyfier");
    r.add<Raycaster>("Raycaster");
    r.add<SlimeManager>("SlimeManager");
    r.add<SlimeButton>("SlimeButton");
    r.add<GameController>("GameController");
    r.add<BottomScroll>("BottomScroll");
    register_play_choice();
    register_driver_queries();
    register_plays();
}
}  // namespace slime
