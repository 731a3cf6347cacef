// The window's draw path allocates nothing in a steady frame either: the slime
// toy kneaded by a finger in the game's own SDL window (dummy video driver,
// SDL's software renderer; or, given a renderer's name, the real window on the
// display with that renderer, as a phone draws with `opengles2`). SDL's own
// allocations are counted apart and shown.
//   twirl_alloc_window_test [RENDERER]
#include <SDL.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>


#include "platform/api.h"
#include "platform/app/launch.h"
#include "platform/core/log.h"
#include "platform/sdl/window.h"
#include "shell/game.h"
#include "slime/body/jellyfier.h"
#include "counting_allocator.h"
#include "tests/support/sdl_mouse.h"
#include "tests/support/window_launch.h"

namespace {
using alloc_check::g_allocations;
using alloc_check::g_counting;
std::atomic<long> g_sdl_allocations{0};

void* counted_malloc(std::size_t size) {
    if (g_counting) ++g_allocations, ++g_sdl_allocations;
    return std::malloc(size);
}
void* counted_calloc(std::size_t n, std::size_t size) {
    if (g_counting) ++g_allocations, ++g_sdl_allocations;
    return std::calloc(n, size);
}
void* counted_realloc(void* p, std::size_t size) {
    if (g_counting) ++g_allocations, ++g_sdl_allocations;
    return std::realloc(p, size);
}
void plain_free(void* p) { std::free(p); }

const char* renderer_name(SDL_Window* w) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(SDL_GetRenderer(w), &info) == 0 ? info.name : "unknown";
}

}  // namespace


int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (!fs::exists(fs::path(TWIRL_RESOURCES) / "sprites.json")) {
        std::printf("the art is not baked; nothing to draw\n");
        return 0;
    }
    const std::string asked = argc > 1 ? argv[1] : "software";
    if (asked == "software") {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
        setenv("SDL_RENDER_DRIVER", asked.c_str(), 1);
        setenv("SDL_RENDER_BATCHING", "1", 1);  // naming the driver turns batching off; a phone keeps it on
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    game::register_all();
    SDL_SetMemoryFunctions(counted_malloc, counted_calloc, counted_realloc, plain_free);
    tw::Log::set_echo(std::getenv("TWIRL_ECHO") != nullptr);
    const tw::LaunchOptions options = test_support::window_launch("twirl-alloc-window");
    const fs::path data = options.data_dir;
    int failures = 0;
    {
        tw::sdl::WindowForTests window(options);
        if (!window.start()) {
            std::printf("the window did not open\n");
            return 1;
        }
        if (asked != renderer_name(window.sdl_window())) {
            std::printf("asked for the %s renderer, SDL gave %s\n", asked.c_str(), renderer_name(window.sdl_window()));
            return 1;
        }
        tw::SceneManager::main().load(6);
        for (int i = 0; i < 60; ++i) window.frame(1.0 / 60);
        // A finger kneads the slime in a circle; the first frames let every buffer reach its size.
        test_support::push_mouse(window.sdl_window(), SDL_MOUSEBUTTONDOWN, 454, 700);
        auto knead = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                const float t = static_cast<float>(i) * 0.05f;
                test_support::push_mouse(window.sdl_window(), SDL_MOUSEMOTION, 454 + 120 * std::cos(t),
                                         700 + 120 * std::sin(t));
                window.frame(1.0 / 60);
            }
        };
        knead(120);
        g_allocations = 0;
        g_sdl_allocations = 0;
        g_counting = true;
        knead(300);
        g_counting = false;
        // SDL's software renderer (the dummy driver's) allocates while it fills textured triangles;
        // a phone draws with GL. What is counted against the draw path is the game's own.
        const long ours = g_allocations - g_sdl_allocations;
        if (ours != 0) {
            std::printf("the slime kneaded in the window allocated %ld times in 300 frames\n", ours);
            ++failures;
        }
        std::printf("SDL's %s renderer allocated %ld times in those frames\n", renderer_name(window.sdl_window()),
                    g_sdl_allocations.load());
        auto* body = tw::find("Slime") ? tw::find("Slime")->get<slime::Jellyfier>() : nullptr;
        if (!body || body->largest_displacement() < 1e-3f) {
            std::printf("the finger missed the slime, so its frames prove nothing\n");
            ++failures;
        }
        test_support::push_mouse(window.sdl_window(), SDL_MOUSEBUTTONUP, 454, 700);
        window.frame(1.0 / 60);
    }
    fs::remove_all(data);
    if (!failures) std::printf("steady window frames allocate nothing\n");
    return failures ? 1 : 0;
}
