/*
 * Runs the four subsystems' registrations on the first call; later calls return at the flag.
 */
#include "game.h"

namespace game {

void register_all() {
    static bool done = false;
    if (done) return;
    done = true;
    shell::register_components();
    studio::register_components();
    contest::register_components();
    slime::register_components();
}

}  // namespace game
