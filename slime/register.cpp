#include "shell/game.h"

namespace slime {
void register_plays();

void register_components() { register_plays(); }
}  // namespace slime
