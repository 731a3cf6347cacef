/*
 * Starts the shared services, runs the game one frame at a time and shuts it down. Starting
 * installs the scene builder and then loads scene 0 through it. A frame runs its phases in a fixed
 * order while the scene lists are held, so components started early in a frame already get their
 * update in it, and removals and scene switches wait for the end. Pausing makes a frame do
 * nothing.
 */
#include "engine.h"

#include "../app/ads.h"
#include "../app/app_services.h"
#include "../audio/audio_source.h"
#include "../core/log.h"
#include "../core/random.h"
#include "../fx/particles.h"
#include "../input/input.h"
#include "../physics/physics.h"
#include "../input/pointer_router.h"
#include "../resources/resources.h"
#include "../scene/component.h"
#include "../scene/scene.h"
#include "../scenefile/loader.h"
#include "../store/settings_store.h"
#include "../time/clock.h"
#include "../time/invoke.h"
#include "../time/routine.h"
#include "../tween/tween.h"

namespace tw {

Engine& Engine::main() {
    static Engine engine;
    return engine;
}

Clock& Clock::main() {
    static Clock clock;
    return clock;
}

void Engine::start(const EngineOptions& o) {
    // A fresh clock drops the time of an earlier start, and its fixed step too, so the step must
    // be set afterwards. A seed of 0 leaves the random generator as it is.
    Clock::main() = Clock{};
    Clock::main().set_fixed_step(o.fixed_step);
    if (o.seed) Random::seed(o.seed);
    Resources::main().set_root(o.resources_dir);
    HouseAds::main().restart();
    AppServices::main().set_config(AppConfig::load(o.data_dir / "app.json"));
    if (o.store_file.empty())
        SettingsStore::main().open_in_memory();
    else
        SettingsStore::main().open(o.store_file);

    auto& loader = SceneLoader::main();
    loader.set_data_dir(o.data_dir);
    auto& scenes = SceneManager::main();
    scenes.set_name_lookup([](std::string_view name) { return SceneLoader::main().index_of(name); });
    scenes_refused_ = 0;
    // The index test for "Loading" keeps a missing loading scene from matching a negative current
    // index. Input, routing and physics are reset before the build, so anything the new objects
    // register during it is kept.
    scenes.set_builder([this](int index) -> std::unique_ptr<Scene> {
        try {
            // An advert just after the loading screen would make a child wait twice.
            if (const int loading = SceneLoader::main().index_of("Loading");
                loading >= 0 && SceneManager::main().current_index() == loading)
                HouseAds::main().loading_screen_ended();
            Input::main().forget_objects();
            PointerRouter::main().reset();
            Physics::main().reset();
            return SceneLoader::main().build(index);
        } catch (const std::exception& e) {
            // The exception stops here and becomes a null scene, so it does not pass through the
            // scene manager.
            ++scenes_refused_;
            Log::line(std::string("scene refused: ") + e.what());
            return nullptr;
        }
    });
    scenes.load_now(0);
}

void Engine::start_pending() {
    // The list holds still during the frame: start() may create objects, which join next frame.
    auto& list = SceneManager::main().pending_start();
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        // Tested right before each call, so a start() that disables a later component holds that
        // one back. It stays in the list and starts in the first frame that finds it enabled and
        // active.
        if (c->started_ || !c->awoken_ || !c->enabled || !c->object().active_in_hierarchy()) continue;
        c->started_ = true;
        c->start();
    }
    std::erase_if(list, [](const Component* c) { return c->started_; });
}

void Engine::frame(double real_seconds) {
    // Returns before the clock advances, so game time stands still during a pause.
    if (paused_) return;
    auto& scenes = SceneManager::main();
    Clock::main().advance(real_seconds);                         // 1. time
    scenes.hold_lists(true);  // the tree may change below; the walks see it next frame
    start_pending();                                             // 2. start
    Input::main().begin_frame();                                 // 3. input
    PointerRouter::main().route();
    update_all();                                                // 4. frame callbacks
    Physics::main().step();                                      // 5. contacts
    ParticleEmitter::deliver_collisions();                       // 6. particle collisions
    RoutineScheduler::main().resume_due();                       // 7. routines
    InvokeQueue::main().run_due();                               // 8. delayed calls
    Tweens::main().update(static_cast<float>(Clock::main().delta()));  // 9. tweens
    HouseAds::main().update();                                   // 10. ads answers
    scenes.hold_lists(false);
    scenes.end_of_frame();                                       // 11. removals, scene switch
}

void Engine::update_all() {
    const auto& list = SceneManager::main().updatables();
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        // An update may disable a component further down the list, which is then skipped in this
        // same frame.
        if (c->started_ && c->enabled && c->object().active_in_hierarchy()) c->update();
    }
}

void Engine::set_paused(bool paused) {
    // Pauses do not nest: one call with false ends any number of calls with true.
    if (paused == paused_) return;
    paused_ = paused;
    AudioBackend::main().pause_all(paused);
}

// Scenes go first, so that whatever their objects do while being destroyed still finds the
// schedulers and an open store. The clears then drop what is left, and the store closes last.
void Engine::shutdown() {
    SceneManager::main().clear();
    RoutineScheduler::main().clear();
    InvokeQueue::main().clear();
    Tweens::main().clear();
    SettingsStore::main().close();
}

}  // namespace tw
