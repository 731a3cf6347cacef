// The slime drawn by the window's software renderer (the CPU does every pixel,
// as a phone's cheapest path would), alone on the canvas: the built-in jelly
// slime beside a jelly slime of the child's own with three add-ins (beads, foam
// balls, stars), both under two fingers. The difference is what the add-ins
// cost a frame to draw.
#include <benchmark/benchmark.h>

#include "platform/api.h"
#include "platform/engine/engine.h"
#include "platform/sdl/screenshot.h"
#include "screens.h"

namespace {

// Only the slime body is left to draw: the other objects of the screen are hidden.
void leave_the_slime_alone() {
    for (const char* name : {"Background", "Play_Tray", "Slime_List", "Volume_Icon", "Slime_Volume", "Menu_Button",
                             "Bottom_Scroll", "Slime_Shadow", "Squishy_Heart", "Squishy_Star", "Squishy_Ball"})
        if (tw::GameObject* o = tw::find(name)) o->set_active(false);
}

void slime_draw(benchmark::State& state, const std::string& screen) {
    std::string error;
    if (!bench::open_screen(screen, error)) return state.SkipWithError(error.c_str());
    {
        tw::sdl::SoftwareCanvas canvas;
        if (!canvas.ready()) {
            bench::close_screen();
            return state.SkipWithError("no software renderer");
        }
        tw::Engine& engine = tw::Engine::main();
        leave_the_slime_alone();
        for (auto _ : state) {
            engine.frame();
            canvas.draw();
        }
    }
    bench::close_screen();
}

const bool registered = [] {
    for (const char* screen : {"slime", "slime_addins"})
        benchmark::RegisterBenchmark((std::string("BM_SlimeDraw/") + screen).c_str(), slime_draw, std::string(screen))
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
