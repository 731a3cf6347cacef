#include "shell/game.h"

namespace studio {
void register_components() {}
}  // namespace studio
