// Twirl & Squish: a window with the game, or a headless run driven by a play script.
#include <cstdio>

#include "platform/app/launch.h"
#include "shell/game.h"

#ifdef TWIRL_HAS_SDL
#include "platform/sdl/window.h"
#endif

int main(int argc, char** argv) {
    auto options = tw::parse_launch(argc, argv);
    if (!options) return 2;
    tw::resolve_defaults(*options, argv[0]);
    game::register_all();
    if (options->check_scenes) return tw::check_all_scenes(*options);
#ifdef TWIRL_HAS_SDL
    if (!options->headless) return tw::sdl::run_window(*options);
    tw::sdl::install_headless_screenshot(*options);
#else
    if (!options->headless) {
        std::fprintf(stderr, "this build has no window; run with --headless --script FILE\n");
        return 2;
    }
#endif
    return tw::run_headless(*options);
}
