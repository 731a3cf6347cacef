#include "jellyfier.h"
#include "raycaster.h"
#include "slime_manager.h"

namespace slime {
void register_driver_queries();

// The soft body, the fingers on it and the choice of slimes.
void register_body() {
    auto& r = tw::ComponentRegistry::main();
    r.add<Jellyfier>("Jellyfier");
    r.add<Raycaster>("Raycaster");
    r.add<SlimeManager>("SlimeManager");
    r.add<SlimeButton>("SlimeButton");
    register_driver_queries();
}
}  // namespace slime
