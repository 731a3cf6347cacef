// One headless frame of each big screen (no drawing): the engine's own cost
// per frame, which must stay far below the 16.7 ms a 60 fps frame allows; and
// the draw list the window back end asks for once a frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/api.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/render/draw_list.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "shell/game.h"
#include "studio/handoff.h"

namespace {

constexpr int kStudio = 3;

void start_scene(int index) {
    tw::Log::set_echo(false);
    game::register_all();
    tw::EngineOptions options;
    options.data_dir = TWIRL_GAME_DATA;
    options.resources_dir = TWIRL_RESOURCES;
    tw::Engine::main().start(options);
    tw::SceneManager::main().load_now(index);
    for (int i = 0; i < 120; ++i) tw::Engine::main().frame();  // past the opening routines
}

// The first item of every category worn, as a player who tried everything leaves the studio.
void wear_full_outfit() {
    auto* studio = tw::find_component<studio::MainScene_Script>();
    if (!studio) return;
    for (const studio::Category& category : studio::hand_offs()) {
        const auto& items = studio->*category.items;
        if (items.empty() || !items[0]) continue;
        auto* button = items[0]->get<tw::Button>();
        if (!button) continue;
        tw::Input::main().set_selected(items[0]);
        button->on_click.fire();
        tw::Engine::main().frame();
    }
    for (int i = 0; i < 60; ++i) tw::Engine::main().frame();  // the item tweens settle
}

void BM_SceneFrame(benchmark::State& state) {
    start_scene(static_cast<int>(state.range(0)));
    for (auto _ : state) tw::Engine::main().frame();
    tw::Engine::main().shutdown();
}
// 1 main menu, 3 studio, 4 contest
BENCHMARK(BM_SceneFrame)->Arg(1)->Arg(kStudio)->Arg(4)->Unit(benchmark::kMicrosecond);

void BM_StudioFullOutfitFrame(benchmark::State& state) {
    start_scene(kStudio);
    wear_full_outfit();
    for (auto _ : state) tw::Engine::main().frame();
    tw::Engine::main().shutdown();
}
BENCHMARK(BM_StudioFullOutfitFrame)->Unit(benchmark::kMicrosecond);

// What the window does on top of a frame: the sorted list of what is drawn.
void BM_StudioDrawList(benchmark::State& state) {
    start_scene(kStudio);
    wear_full_outfit();
    for (auto _ : state) {
        tw::Engine::main().frame();
        benchmark::DoNotOptimize(tw::DrawList::main().build().size());
    }
    tw::Engine::main().shutdown();
}
BENCHMARK(BM_StudioDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
