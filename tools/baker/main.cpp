// twirl-baker --data <repository data dir> --out <resources dir>
// Bakes every family of art and sound in parallel, then writes each folder's sprites.json.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bake.h"
#include "canvas.h"
#include "wardrobe/wardrobe.h"

// Stand-ins while a family is still being written; the family's own definition replaces them at link time.
namespace baker {
// Reads the two folder paths, runs six bake families side by side, each on its own thread, and
// writes the sprite metadata once all of them have succeeded. The threads share one read-only
// BakeContext, and each records its outcome in its own Family entry, which main reads only after
// joining them. Failures are collected rather than thrown across threads.
__attribute__((weak)) void bake_sounds(const BakeContext&) { std::puts("baker: sounds not built"); }
__attribute__((weak)) void bake_wardrobe(const BakeContext&) { std::puts("baker: wardrobe not built"); }
__attribute__((weak)) void bake_plays(const BakeContext&) { std::puts("baker: plays not built"); }
namespace wardrobe {
__attribute__((weak)) void bake_character_and_head(const BakeContext&) {
    std::puts("baker: wardrobe character and head not built");
}
__attribute__((weak)) void bake_clothes(const BakeContext&) { std::puts("baker: wardrobe clothes not built"); }
}  // namespace wardrobe
}  // namespace baker

namespace {

// One job together with its result. run_family fills in error and seconds on the job's own thread,
// so main must not read them before that thread has ended.
struct Family {
    const char* name;
    void (*bake)(const baker::BakeContext&);
    std::string error;     ///< empty when it baked fine
    double seconds = 0;    ///< how long the family took
};

bool parse_arguments(int argc, char** argv, baker::BakeContext& ctx) {
    // Takes flag and value in pairs; the i + 1 test keeps a last flag without a value from reading
    // past the arguments. The final check rejects that case by its count, and "--data a --data b"
    // because the output folder stays empty.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--data")
            ctx.data_dir = argv[i + 1];
        else if (flag == "--out")
            ctx.resources_dir = argv[i + 1];
        else
            return false;
    }
    return argc == 5 && !ctx.data_dir.empty() && !ctx.resources_dir.empty();
}

void run_family(Family& family, const baker::BakeContext& ctx) {
    const auto start = std::chrono::steady_clock::now();
    // An exception leaving a thread's function would end the whole program through std::terminate,
    // so each one is turned into text here.
    try {
        family.bake(ctx);
    } catch (const std::exception& e) {
        family.error = e.what();
    } catch (...) {
        family.error = "unknown failure";
    }
    family.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    baker::BakeContext ctx;
    if (!parse_arguments(argc, argv, ctx)) {
        std::fprintf(stderr, "usage: twirl-baker --data <repository data dir> --out <resources dir>\n");
        return 2;
    }
    if (!std::filesystem::is_directory(ctx.data_dir)) {
        std::fprintf(stderr, "baker: no data folder at %s\n", ctx.data_dir.c_str());
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    std::vector<Family> families{{"interface", baker::bake_interface, {}},
                                 {"sounds", baker::bake_sounds, {}},
                                 {"wardrobe", baker::bake_wardrobe, {}},
                                 {"contest", baker::bake_contest, {}},
                                 {"slime", baker::bake_slime, {}},
                                 {"plays", baker::bake_plays, {}}};
    {
        // The jthreads join when this block closes, which makes the results below ready to read.
        // They hold references into families, so that vector must not grow or move meanwhile.
        std::vector<std::jthread> threads;
        for (Family& family : families) threads.emplace_back(run_family, std::ref(family), std::cref(ctx));
    }
    bool failed = false;
    for (const Family& family : families) {
        if (family.error.empty()) continue;
        std::fprintf(stderr, "baker: %s failed: %s\n", family.name, family.error.c_str());
        failed = true;
    }
    // Comes after the loop so that all failed families are reported, not just the first, and no
    // metadata is written for a partial bake.
    if (failed) return 1;
    try {
        baker::write_sprite_metadata(ctx);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "baker: sprite metadata failed: %s\n", e.what());
        return 1;
    }
    // Cairo's and fontconfig's caches are freed so that leak checkers see only real leaks.
    cairo_debug_reset_static_data();
    FcFini();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("baker: baked %s in %.2f s (", ctx.resources_dir.c_str(), seconds);
    // Has to loop by reference: the last entry is recognised by its address, and a copy would
    // never match.
    for (const Family& family : families)
        std::printf("%s %.2f s%s", family.name, family.seconds, &family == &families.back() ? ")\n" : ", ");
    return 0;
}
