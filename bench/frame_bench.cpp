// One headless frame of every big screen and its draw list (no SDL): the engine's own cost
// per frame, which must stay far below the 16.7 ms a 60 fps frame allows; and
// the studio's first frame after its load is asked for.
#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"
#include "platform/render/draw_list.h"
#include "platform/scene/scene.h"
#include "screens.h"

namespace {

void scene_frame(benchmark::State& state, const std::string& screen) {
    std::string error;
    if (!bench::open_screen(screen, error)) return state.SkipWithError(error.c_str());
    tw::Engine& engine = tw::Engine::main();
    for (auto _ : state) {
        engine.frame();
        benchmark::DoNotOptimize(tw::DrawList::main().build().size());
    }
    bench::close_screen();
}

const bool registered = [] {
    for (const std::string& screen : bench::screen_names())
        benchmark::RegisterBenchmark(("BM_SceneFrame/" + screen).c_str(), scene_frame, screen)
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

// From the main menu: the studio is asked for, and its scene is built, woken, started and played once.
void BM_StudioFirstFrame(benchmark::State& state) {
    std::string error;
    if (!bench::open_screen("menu", error)) return state.SkipWithError(error.c_str());
    tw::Engine& engine = tw::Engine::main();
    auto& scenes = tw::SceneManager::main();
    for (auto _ : state) {
        scenes.load(3);
        do engine.frame();
        while (scenes.current_index() != 3);
        state.PauseTiming();
        scenes.load_now(1);
        for (int i = 0; i < 10; ++i) engine.frame();
        state.ResumeTiming();
    }
    bench::close_screen();
}
BENCHMARK(BM_StudioFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
