// The baker's entry point for sound: makes every recipe on a few threads and
// saves each as Audio/<name>.ogg (Ogg Vorbis).
#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <mutex>
#include <thread>

#include "../bake.h"
#include "recipes.h"
#include "ogg.h"

namespace baker {

void bake_sounds(const BakeContext& ctx) {
    using namespace sounds;
    std::vector<Recipe> recipes;
    // The longest first, so that the threads finish together.
    for (auto family : {music_recipes, ambience_recipes, slime_type_recipes, plays_recipes, slime_recipes, interface_recipes})
        for (Recipe& r : family()) recipes.push_back(std::move(r));

    const std::filesystem::path folder = ctx.resources_dir / "Audio";
    // Sounds of an older bake (another name or format) would ship unheard.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);

    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failure_lock;
    auto work = [&] {
        for (std::size_t i; (i = next++) < recipes.size();) {
            try {
                write_ogg(folder / (recipes[i].name + ".ogg"), recipes[i].make());
            } catch (...) {
                const std::lock_guard lock(failure_lock);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < count; ++t) threads.emplace_back(work);
    for (std::thread& t : threads) t.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace baker
