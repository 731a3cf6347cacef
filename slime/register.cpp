#include "shell/game.h"

namespace slime {
void register_components() {}
}  // namespace slime
