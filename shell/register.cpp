#include "game.h"

namespace shell {
void register_components() {}
}  // namespace shell
