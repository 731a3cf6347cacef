/*
 * Plays a timed bar-and-dots animation, then looks up the shared routing key and loads the scene
 * it maps to. The key has to be set before the animation ends, as it is read only then. If a named
 * object is missing, the routine stops at that step and no scene is loaded.
 */
#include "loading_script.h"

#include <array>
#include <string_view>
#include <utility>

#include "moves.h"

namespace shell {

std::optional<int> scene_for_key(const MaybeName& key) {
    static constexpr std::array<std::pair<std::string_view, int>, 4> kRoutes{{
        {"home", 1}, {"mainscene", 3}, {"match", 4}, {"slime", 6}}};
    if (!key) return std::nullopt;
    for (const auto& [name, index] : kRoutes)
        if (*key == name) return index;
    return std::nullopt;
}

void Loading_Script::start() { start_routine(run()); }

tw::Routine Loading_Script::run() {
    // The waits add up to 0.5 + 3 × 1.5 + 2 × 0.5 = 6 s. Each slide takes 0.3 s, so it is over
    // before the next step begins.
    co_await tw::wait(0.5);
    if (!slide_x("DepthMask", 0.88f)) co_return;
    co_await tw::wait(1.5);
    if (!slide_x("Dot1", 1.09f) || !slide_x("DepthMask", 1.63f)) co_return;
    co_await tw::wait(1.5);
    if (!slide_x("Dot2", 1.33f) || !slide_x("DepthMask", 2.65f)) co_return;
    co_await tw::wait(1.5);
    if (!slide_x("Dot3", 1.59f) || !slide_x("DepthMask", 3.8f)) co_return;
    co_await tw::wait(0.5);
    co_await tw::wait(0.5);
    // An unknown key leaves the player here with the animation finished.
    if (auto scene = scene_for_key(GameManager::Instance().scene_name)) tw::load_scene(*scene);
}

}  // namespace shell
