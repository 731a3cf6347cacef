// A steady-state frame and its draw list (no scene load, no new routine or
// tween) allocate nothing on the heap: the global allocator is replaced by a counting one.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <functional>
#include <new>

#include "platform/api.h"
#include "platform/engine/engine.h"
#include "platform/render/draw_list.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "bench/screens.h"
#include "counting_allocator.h"
#include "shell/game.h"
#include "slime/body/jellyfier.h"
#include "slime/plays/soap_bubble.h"
#include "slime/plays/soap_bubbles_gun.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/text.h"

using alloc_check::g_allocations;
using alloc_check::g_counting;

namespace {

struct Busy : tw::Component {
    tw::Routine long_wait() { co_await tw::wait(1000); }
    void start() override {
        start_routine(long_wait());
        tw::tweens().move_local(object(), {1, 1, 0}, 500.0f);
        tw::tweens().scale(object(), {2, 2, 1}, 0.5f).loops(100000, tw::LoopKind::Yoyo);
    }
    void update() override { object().set_euler(object().euler() + tw::Vec3{0, 0, 1}); }
    static void describe(tw::TypeBuilder<Busy>&) {}
};

void play(int frames, const std::function<void(int)>& before_each = {}) {
    for (int i = 0; i < frames; ++i) {
        if (before_each) before_each(i);
        tw::Engine::main().frame();
        tw::DrawList::main().build();  // what the window does before it draws
    }
}

long count_frames(int frames, const std::function<void(int)>& before_each = {}) {
    g_allocations = 0;
    g_counting = true;
    play(frames, before_each);
    g_counting = false;
    return g_allocations;
}

// Two fingers knead the slime: one circles over it, the other holds still.
void knead(int frame) {
    const float t = static_cast<float>(frame) * 0.05f;
    tw::Input::main().pointer_move(0, {454 + 120 * std::cos(t), 700 + 120 * std::sin(t)});
}

// A finger drags the heart squishy to the left wall and back, again and again, so contacts start and end.
void drag_to_the_wall(int frame) {
    const float x = 214 - 190 * std::abs(std::sin(static_cast<float>(frame) * 0.04f));
    tw::Input::main().pointer_move(0, {x, 1440});
}

// A hand-made scene with one of every kind of drawable and a busy component.
void build_busy_scene(tw::Scene& scene) {
    auto& busy = scene.add_root("Busy");
    tw::add_component<Busy>(busy);
    tw::add_component<tw::SpriteRenderer>(busy);
    auto& label = scene.add_root("Label");
    tw::add_component<tw::Text>(label).text = "Hello";
    auto& list = scene.add_root("List");
    list.size = {2, 4};
    tw::add_component<tw::ScrollView>(list);
    auto& content = list.add_child("Content");
    tw::add_component<tw::GridLayout>(content);
    for (int i = 0; i < 20; ++i) {
        auto& item = content.add_child("Item" + std::to_string(i));
        item.size = {1.5f, 1.5f};
        tw::add_component<tw::Image>(item);
        tw::add_component<tw::Button>(item);
    }
    auto& sparks = scene.add_root("Sparks");
    auto& emitter = tw::add_component<tw::ParticleEmitter>(sparks);
    emitter.play_on_awake = true;
    emitter.rate = 30;
    auto& music = scene.add_root("Music");
    auto& source = tw::add_component<tw::AudioSource>(music);
    source.loop = true;
    for (auto& r : scene.roots()) tw::wake_tree(*r);
}

bool dented(std::string_view name) {
    tw::GameObject* o = tw::SceneManager::main().find_any(name);
    auto* body = o ? o->get<slime::Jellyfier>() : nullptr;
    return body && body->largest_displacement() > 1e-3f;
}

void tap_screen(tw::Vec2 at) {
    tw::Input::main().pointer_down(0, at);
    tw::Engine::main().frame();
    tw::Input::main().pointer_up(0);
    tw::Engine::main().frame();
}

tw::Vec2 screen_of(const tw::GameObject& o) { return tw::View::world_to_screen(o.world_position()); }

int live_particles(std::string_view path) {
    tw::GameObject* o = tw::SceneManager::main().find_path(path, false);
    auto* e = o ? o->get<tw::ParticleEmitter>() : nullptr;
    return e ? static_cast<int>(e->particles().size()) : 0;
}

// A finger scribbling over the pink soap bar.
void scribble(int frame) {
    const float t = static_cast<float>(frame) * 0.3f;
    tw::Input::main().pointer_move(0, {290 + 90 * std::sin(t), 576 + 30 * std::cos(t * 0.7f)});
}

}  // namespace

int main() {
    tw::Log::set_echo(false);
    game::register_all();
    tw::ComponentRegistry::main().add<Busy>("Busy");
    int failures = 0;

    auto& scenes = tw::SceneManager::main();
    scenes.set_builder([](int index) { return std::make_unique<tw::Scene>(index, "busy"); });
    scenes.load_now(0);
    build_busy_scene(*scenes.current());
    play(120);  // settle: particles reach their cap of life
    if (long n = count_frames(600); n != 0) {
        std::printf("a busy hand-made scene allocated %ld times in 600 steady frames\n", n);
        ++failures;
    }
    tw::Engine::main().shutdown();

    // Every screen of the game, reached as a player gets there and left alone: the menu once
    // its title has slid in, the studio with one item of every category worn, the contest's result.
    for (const char* screen : {"menu", "studio", "result"}) {
        std::string error;
        if (!bench::open_screen(screen, error)) {
            std::printf("%s\n", error.c_str());
            ++failures;
            continue;
        }
        play(60);
        if (long n = count_frames(300); n != 0) {
            std::printf("the %s allocated %ld times in 300 steady frames\n", screen, n);
            ++failures;
        }
        bench::close_screen();
    }
    // The slime toy with fingers down: presses, sounds, the squishy's drag and its wall contacts.
    tw::EngineOptions options;
    options.data_dir = TWIRL_GAME_DATA;
    options.resources_dir = TWIRL_RESOURCES;
    tw::Engine::main().start(options);
    scenes.load_now(6);
    for (int i = 0; i < 120; ++i) tw::Engine::main().frame();
    tw::Input::main().pointer_down(0, {454, 700});
    tw::Input::main().pointer_down(1, {580, 760});
    count_frames(60, knead);  // the loop sound starts, queues reach their size
    if (long n = count_frames(300, knead); n != 0) {
        std::printf("the slime kneaded by two fingers allocated %ld times in 300 frames\n", n);
        ++failures;
    }
    if (!dented("Slime")) {
        std::printf("the fingers missed the slime, so its frames prove nothing\n");
        ++failures;
    }
    tw::Input::main().pointer_up(1);
    tw::Input::main().pointer_up(0);
    for (int i = 0; i < 30; ++i) tw::Engine::main().frame();
    tw::Input::main().pointer_down(0, {214, 1440});
    count_frames(160, drag_to_the_wall);
    if (long n = count_frames(300, drag_to_the_wall); n != 0) {
        std::printf("a squishy dragged into the wall allocated %ld times in 300 frames\n", n);
        ++failures;
    }
    if (!dented("Squishy_Heart")) {
        std::printf("the heart squishy was never dented, so its frames prove nothing\n");
        ++failures;
    }
    tw::Engine::main().shutdown();

    // Soap bubbles in flight, bursting into drops that hit the floor and tick, and removed three
    // seconds after their burst. A shot copies the template, so the emitter stops shooting before
    // the frames are counted; a first round of bursts lets the lists reach their size.
    tw::Engine::main().start(options);
    scenes.load_now(6);
    for (int i = 0; i < 60; ++i) tw::Engine::main().frame();
    if (auto* tmpl = scenes.find_path("Bubble_Template", false)) {
        tmpl->get<slime::SoapBubble>()->lifetime = 60;  // none goes by age while counted
        tmpl->get<slime::SoapBubble>()->upSpeed = 0.3f;  // and none rises behind the top bar
    }
    tap_screen({540, 1795});  // the strip's bubbles button
    tw::GameObject* bubbles = scenes.find_path("Soap_Bubbles", false);
    bubbles->get<slime::SoapBubblesGun>()->rate = 5;
    for (int i = 0; i < 240; ++i) tw::Engine::main().frame();
    bubbles->get<slime::SoapBubblesGun>()->rate = 1e-4f;
    std::vector<tw::Handle<tw::GameObject>> flying;
    for (int i = 0; i < bubbles->child_count(); ++i) flying.emplace_back(bubbles->child(i));
    const std::size_t half = flying.size() / 2;
    for (std::size_t i = 0; i < half; ++i)
        if (flying[i]) tap_screen(screen_of(*flying[i].get()));
    for (int i = 0; i < 240; ++i) tw::Engine::main().frame();
    // The other half is tapped while counting: down on even frames, up on odd ones.
    auto burst_the_rest = [&](int frame) {
        const std::size_t k = half + static_cast<std::size_t>(frame / 2);
        if (k >= flying.size() || !flying[k]) return;
        if (frame % 2 == 0)
            tw::Input::main().pointer_down(0, screen_of(*flying[k].get()));
        else
            tw::Input::main().pointer_up(0);
    };
    const int before = bubbles->child_count();
    if (long n = count_frames(300, burst_the_rest); n != 0) {
        std::printf("bursting and flying soap bubbles allocated %ld times in 300 frames\n", n);
        ++failures;
    }
    // Bubbles on the lanes beyond the screen's edges cannot be tapped; enough others are.
    if (before - bubbles->child_count() < 3 || bubbles->child_count() < 1) {
        std::printf("the soap bubbles did not fly and burst (%d left of %d), so their frames prove nothing\n",
                    bubbles->child_count(), before);
        ++failures;
    }
    tw::Engine::main().shutdown();

    // Soap shavings under a scribbling finger, falling onto the floor with their ticks.
    tw::Engine::main().start(options);
    scenes.load_now(6);
    for (int i = 0; i < 60; ++i) tw::Engine::main().frame();
    tap_screen({972, 115});  // the menu button
    for (int i = 0; i < 40; ++i) tw::Engine::main().frame();
    tap_screen({540, 1248});  // the menu's soap button
    for (int i = 0; i < 40; ++i) tw::Engine::main().frame();
    tw::Input::main().pointer_down(0, {290, 576});
    count_frames(200, scribble);
    if (long n = count_frames(300, scribble); n != 0) {
        std::printf("soap shaved by a scribbling finger allocated %ld times in 300 frames\n", n);
        ++failures;
    }
    if (live_particles("Soap_Play/Shavings") < 10) {
        std::printf("no shavings came, so the soap's frames prove nothing\n");
        ++failures;
    }
    tw::Input::main().pointer_up(0);
    tw::Engine::main().shutdown();
    if (!failures) std::printf("steady frames allocate nothing\n");
    return failures ? 1 : 0;
}
