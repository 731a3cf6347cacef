// Frames in the game's own window (a real display: Xvfb here), for
// tools/measure.sh:
//   slime [FRAMES] [TYPE]
//                    a finger kneads the slime (the type of that name, e.g. glitter;
//                    the first one when none is named) while FRAMES window frames run
//                    inside twirl_measured_window_frames() (for callgrind's count of the
//                    draw path, tools/measure/draw_path_count.sh); prints the wall time
//                    per frame and the renderer SDL chose
//   studio [ROUNDS]  from the main menu the studio is asked for, and the window plays its
//                    frames until the studio's first one is presented: the median of ROUNDS
//
//   twirl_window_frame_cost slime|studio [N] [TYPE]
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>


#include "platform/app/launch.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/sdl/window.h"
#include "platform/api.h"
#include "shell/game.h"
#include "slime/body/slime_manager.h"
#include "tests/support/sdl_mouse.h"
#include "tests/support/window_launch.h"

namespace {

tw::sdl::WindowForTests* g_window = nullptr;
int g_frame = 0;

}  // namespace

extern "C" __attribute__((noinline)) void twirl_measured_window_frames(int frames) {
    for (int i = 0; i < frames; ++i, ++g_frame) {
        const float t = static_cast<float>(g_frame) * 0.05f;
        test_support::push_mouse(g_window->sdl_window(), SDL_MOUSEMOTION, 454 + 120 * std::cos(t), 700 + 120 * std::sin(t));
        g_window->frame(1.0 / 60);
    }
}

// Milliseconds from asking for the studio to its first frame on the screen, ROUNDS times from the menu.
double studio_first_frame(tw::sdl::WindowForTests& window, int rounds) {
    auto& scenes = tw::SceneManager::main();
    std::vector<double> took;
    for (int r = 0; r < rounds; ++r) {
        scenes.load(1);
        for (int i = 0; i < 30; ++i) window.frame(1.0 / 60);
        const auto start = std::chrono::steady_clock::now();
        scenes.load(3);
        do window.frame(1.0 / 60);
        while (scenes.current_index() != 3);
        took.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(took.begin(), took.end());
    return took[took.size() / 2];
}

// Chooses the slime type of that name as its tile would; false when there is none.
bool choose_type(const std::string& name) {
    tw::GameObject* o = tw::find("SlimeManager");
    auto* manager = o ? o->get<slime::SlimeManager>() : nullptr;
    if (!manager) return false;
    for (std::size_t i = 0; i < manager->slimes.size(); ++i)
        if (manager->slimes[i].name == name) return manager->SetSlime(static_cast<int>(i)), true;
    return false;
}

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const std::string mode = argc > 1 ? argv[1] : "";
    const int frames = argc > 2 ? std::atoi(argv[2]) : (mode == "studio" ? 5 : 300);
    const std::string type = argc > 3 ? argv[3] : "";
    if ((mode != "slime" && mode != "studio") || frames <= 0) {
        std::fprintf(stderr, "usage: twirl_window_frame_cost slime|studio [N] [TYPE]\n");
        return 2;
    }
    tw::Log::set_echo(false);
    game::register_all();
    const tw::LaunchOptions options = test_support::window_launch("twirl-window-cost");
    const fs::path data = options.data_dir;
    int status = 0;
    {
        tw::sdl::WindowForTests window(options);
        g_window = &window;
        if (!window.start()) return std::fprintf(stderr, "the window did not open\n"), 2;
        if (mode == "studio") {
            std::printf("studio asked to first frame in the window: %.1f ms (median of %d)\n",
                        studio_first_frame(window, frames), frames);
            g_window = nullptr;
            fs::remove_all(data);
            return tw::SceneManager::main().current_index() == 3 ? 0 : 1;
        }
        tw::SceneManager::main().load(6);
        for (int i = 0; i < 60; ++i) window.frame(1.0 / 60);
        if (!type.empty()) {
            if (!choose_type(type)) return std::fprintf(stderr, "no slime type \"%s\"\n", type.c_str()), 2;
            for (int i = 0; i < 10; ++i) window.frame(1.0 / 60);  // the new look settles
        }
        test_support::push_mouse(window.sdl_window(), SDL_MOUSEBUTTONDOWN, 454, 820);
        twirl_measured_window_frames(30);  // the dent grows, buffers reach their size
        // One frame a call, each timed: the pacing a kneading finger sees, not only the mean.
        std::vector<double> took;
        took.reserve(static_cast<std::size_t>(frames));
        for (int i = 0; i < frames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            twirl_measured_window_frames(1);
            took.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        const double mean = std::accumulate(took.begin(), took.end(), 0.0) / frames;
        std::sort(took.begin(), took.end());
        const auto at = [&](double share) { return took[static_cast<std::size_t>(share * (frames - 1))]; };
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(SDL_GetRenderer(window.sdl_window()), &info);
        std::printf("slime%s%s kneaded in the window (%s renderer): %d frames, %.2f ms per frame "
                    "(median %.2f, 95th percentile %.2f, slowest %.2f ms)\n",
                    type.empty() ? "" : " ", type.c_str(), info.name, frames, mean, at(0.5), at(0.95), took.back());
        test_support::push_mouse(window.sdl_window(), SDL_MOUSEBUTTONUP, 454, 820);
        window.frame(1.0 / 60);
        if (tw::SceneManager::main().current_index() != 6) status = 1;
    }
    fs::remove_all(data);
    return status;
}
