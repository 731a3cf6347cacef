#include "shell/game.h"

namespace contest {
void register_components() {}
}  // namespace contest
