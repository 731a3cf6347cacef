// The game's component types, registered once at start-up by every program
// that runs scenes (the game itself and the tests).
#pragma once

namespace game {

/// Registers the components of every subsystem and the driver's "gm" queries.
void register_all();

}  // namespace game

namespace shell { void register_components(); }
namespace studio { void register_components(); }
namespace contest { void register_components(); }
namespace slime { void register_components(); }
