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
    // Each family's Vorbis quality: the long tunes and ambient beds are soft and take most of
    // the bytes, so they stay low; the short slime sounds, pops and clicks live on their
    // crisp top and cost little more at a higher quality.
    struct Family {
        std::vector<Recipe> (*recipes)();
        float quality;
    };
    // The longest first, so that the threads finish together.
    const Family families[] = {{music_recipes, 0.0f},        {ambience_recipes, 0.0f}, {slime_type_recipes, 0.4f},
                               {plays_recipes, 0.4f},        {slime_recipes, 0.4f},    {interface_recipes, 0.2f}};
    for (const Family& family : families)
        for (Recipe& r : family.recipes()) {
            if (r.quality < 0) r.quality = family.quality;
            recipes.push_back(std::move(r));
        }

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
                write_ogg(folder / (recipes[i].name + ".ogg"), recipes[i].make(), recipes[i].quality);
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
