/*
 * Adds the shell's component types to the main registry and installs the driver's "gm" queries.
 * game::register_all calls it behind its once-only flag.
 */
#include "click_sound.h"
#include "game.h"
#include "game_manager.h"
#include "loading_script.h"
#include "main_menu_script.h"
#include "navigation.h"
#include "rate_us_script.h"
#include "splash_manager.h"

namespace shell {
void register_components() {
    auto& r = tw::ComponentRegistry::main();
    // The quoted names are separate from the C++ class names, so renaming a class doesn't change
    // its registered name.
    r.add<SplashManager>("SplashManager");
    r.add<Loading_Script>("Loading_Script");
    r.add<MainMenu_Script>("MainMenu_Script");
    r.add<BgSoundScript>("BgSoundScript");
    r.add<Selection_Script>("Selection_Script");
    r.add<Home_Script>("Home_Script");
    r.add<RateUs_Script>("RateUs_Script");
    r.add<ClickSound>("ClickSound");
    register_driver_queries();
}
}  // namespace shell
