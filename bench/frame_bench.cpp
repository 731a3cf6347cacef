// One headless frame of each big screen (no drawing): the engine's own cost
// per frame, which must stay far below the 16.7 ms a 60 fps frame allows.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene.h"
#include "shell/game.h"

namespace {

void BM_SceneFrame(benchmark::State& state) {
    tw::Log::set_echo(false);
    game::register_all();
    tw::EngineOptions options;
    options.data_dir = TWIRL_GAME_DATA;
    options.resources_dir = TWIRL_RESOURCES;
    tw::Engine& engine = tw::Engine::main();
    engine.start(options);
    tw::SceneManager::main().load_now(static_cast<int>(state.range(0)));
    for (int i = 0; i < 120; ++i) engine.frame();  // past the opening routines
    for (auto _ : state) engine.frame();
    engine.shutdown();
}
// 1 main menu, 3 studio, 4 contest
BENCHMARK(BM_SceneFrame)->Arg(1)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
