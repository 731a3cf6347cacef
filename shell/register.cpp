#include "game.h"
#include "game_manager.h"

namespace shell {
void register_components() { register_driver_queries(); }
}  // namespace shell
