// Frame cost of one screen, for tools/measure.sh: reaches the screen headless,
// then plays FRAMES steady frames (each with its draw list) inside twirl_measured_frames(), which
// callgrind counts alone (--toggle-collect=twirl_measured_frames), and prints
// the wall time per frame.
//
//   twirl_frame_cost SCREEN [FRAMES]     SCREEN: menu, studio, contest, result, slime, slime_addins
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/engine/engine.h"
#include "platform/render/draw_list.h"
#include "screens.h"

extern "C" __attribute__((noinline)) void twirl_measured_frames(int frames) {
    tw::Engine& engine = tw::Engine::main();
    for (int i = 0; i < frames; ++i) {
        engine.frame();
        tw::DrawList::main().build();
    }
}

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: twirl_frame_cost SCREEN [FRAMES]\n");
        return 2;
    }
    const int frames = argc > 2 ? std::atoi(argv[2]) : 600;
    std::string error;
    if (frames <= 0 || !bench::open_screen(argv[1], error)) {
        std::fprintf(stderr, "%s\n", frames <= 0 ? "FRAMES must be a positive count" : error.c_str());
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    twirl_measured_frames(frames);
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    std::printf("%s: %d frames, %.1f us per frame\n", argv[1], frames, spent.count() / frames);
    bench::close_screen();
    return 0;
}
