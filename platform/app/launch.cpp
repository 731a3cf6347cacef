/*
 * Turns the command line into options and runs the game without a window. The options are parsed,
 * resolve_defaults fills the empty folders, and then either run_headless plays a script, the
 * random player or a short idle run, or check_all_scenes builds each listed scene. Exit code 2
 * marks a run that could not start, while 1 marks scenes that were refused.
 */
#include "launch.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

#include "../core/log.h"
#include "photo_file.h"
#include "../driver/driver.h"
#include "../driver/monkey.h"
#include "../engine/engine.h"
#include "../scene/scene.h"
#include "../resources/resources.h"
#include "../scenefile/loader.h"
#include "../store/settings_store.h"

#ifndef TWIRL_SOURCE_DATA
// Left empty when the build names no source tree; the last fallback for game_data is then an empty
// path.
#define TWIRL_SOURCE_DATA ""
#endif

namespace tw {

std::optional<LaunchOptions> parse_launch(int argc, char** argv) {
    LaunchOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument and moves i past it, so an option must call this just once. Null
        // means the command line ended too soon.
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", a.c_str());
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--report-saves") {
            o.report_saves = true;
        } else if (a == "--keep-open") {
            o.keep_open = true;
        } else if (a == "--check-scenes") {
            o.check_scenes = true;
        } else if (a == "--monkey" || a == "--events") {
            const char* v = value();
            if (!v) return std::nullopt;
            char* end = nullptr;
            // strtoull sets errno only on failure, so an old ERANGE would make a good number look
            // too large.
            errno = 0;
            const unsigned long long n = std::strtoull(v, &end, 10);
            // strtoull accepts a minus sign and wraps the value round, hence the test for '-'.
            // "12x" is refused because end stops at the x. The cap on --events also keeps the cast
            // to long long in range.
            if (!*v || *end || *v == '-' || errno == ERANGE || (a == "--events" && n > 1'000'000'000'000ULL)) {
                std::fprintf(stderr, "%s needs a whole number\n", a.c_str());
                return std::nullopt;
            }
            if (a == "--monkey") o.monkey = n;
            else o.events = static_cast<long long>(n);
        } else if (a == "--script" || a == "--seed" || a == "--data-dir" || a == "--resources" || a == "--game-data") {
            const char* v = value();
            if (!v) return std::nullopt;
            if (a == "--script") o.script = v;
            if (a == "--data-dir") o.data_dir = v;
            if (a == "--resources") o.resources = v;
            if (a == "--game-data") o.game_data = v;
            if (a == "--seed") {
                char* end = nullptr;
                o.seed = std::strtoull(v, &end, 10);
                if (*end) {
                    std::fprintf(stderr, "--seed needs a whole number\n");
                    return std::nullopt;
                }
            }
        } else {
            std::fprintf(stderr,
                         "unknown argument %s\nusage: twirl [--headless] [--script FILE [--keep-open] | --monkey SEED --events N] "
                         "[--seed N] [--data-dir DIR]\n",
                         a.c_str());
            return std::nullopt;
        }
    }
    // Tests whether a seed was given, not its value, so --monkey 0 counts too.
    if (o.monkey && !o.script.empty()) {
        std::fprintf(stderr, "--monkey and --script cannot be combined\n");
        return std::nullopt;
    }
    return o;
}

std::filesystem::path xdg_data_dir() {
    // A variable that is set but empty is treated like an unset one, here and for HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "twirl-squish";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "twirl-squish";
    return std::filesystem::current_path() / ".twirl-squish";
}

void resolve_defaults(LaunchOptions& o, const std::filesystem::path& program) {
    const auto here = std::filesystem::absolute(program).parent_path();
    if (o.resources.empty()) o.resources = here / "resources";
    if (o.game_data.empty()) {
        // Looks for data/scenes, not just data, so a data folder without scenes next to the
        // program does not hide the source tree.
        o.game_data = std::filesystem::exists(here / "data" / "scenes") ? here / "data" : std::filesystem::path(TWIRL_SOURCE_DATA);
    }
}

namespace {
// One unbuffered write per committed value, so that whoever reads our stdout
// knows exactly what reached the file even when we are killed right after.
void report_save(const std::string& key, int value) {
    const std::string line = "saved " + key + " " + std::to_string(value) + "\n";
    if (::write(STDOUT_FILENO, line.data(), line.size()) < 0) return;
}

int run_monkey(const LaunchOptions& o, const EngineOptions& e) {
    MonkeyRules rules;
    try {
        // Read before the engine starts, so a bad rules file returns with nothing to shut down.
        rules = MonkeyRules::load(o.game_data / "monkey.json");
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "%s\n", ex.what());
        return 2;
    }
    Log::set_echo(false);
    // Registered before the engine starts, so that saves made during the start are reported as
    // well.
    if (o.report_saves) SettingsStore::main().on_saved(report_save);
    Monkey monkey(*o.monkey, o.events, std::move(rules));
    Engine& engine = Engine::main();
    try {
        engine.start(e);
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "%s\n", ex.what());
        return 2;
    }
    const int code = monkey.run();
    // Asks for one event more than the count played: 41 played prints --events 42.
    if (code) std::printf("monkey: replay with --monkey %llu --events %lld\n", *o.monkey, monkey.events_played() + 1);
    engine.shutdown();
    return code;
}
}  // namespace

int run_headless(const LaunchOptions& o) {
    EngineOptions e;
    e.data_dir = o.game_data;
    e.resources_dir = o.resources;
    e.store_file = (o.data_dir.empty() ? xdg_data_dir() : o.data_dir) / "settings.db";
    e.fixed_step = true;
    // A --seed of 0 counts as not given. With --monkey 7 and no --seed the engine gets 7, and with
    // neither it gets 0.
    e.seed = o.seed ? o.seed : o.monkey.value_or(0);
    // The random player never plays on a child's real progress unless told to.
    if (o.monkey && o.data_dir.empty())
        e.store_file = std::filesystem::temp_directory_path() / ("twirl-monkey-" + std::to_string(*o.monkey)) / "settings.db";
    if (o.monkey) return run_monkey(o, e);
    // A scripted run's photos stay in its own folder; the player's pictures are never touched by tests.
    keep_photos_in(e.store_file.parent_path() / "Pictures");
    Driver driver;
    if (!o.script.empty()) {
        std::string error;
        // Loaded before the engine starts, so an unreadable script ends the run without a
        // shutdown.
        if (!driver.load(o.script, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    }
    Engine& engine = Engine::main();
    try {
        engine.start(e);
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "%s\n", ex.what());
        return 2;
    }
    // A start that did not throw can still leave no scene. The engine is already running by now,
    // so this exit has to shut it down.
    if (!SceneManager::main().current()) {
        std::fprintf(stderr, "the first scene could not be built; nothing to play\n");
        engine.shutdown();
        return 2;
    }
    int code = 0;
    if (o.script.empty()) {
        // Nothing to drive: a headless run plays ten seconds and stops.
        for (int i = 0; i < 600; ++i) engine.frame();
    } else {
        // A script can finish and still hand back frames to wait for; testing frames > 0 plays
        // them before the summary and its checks are printed.
        for (int frames = driver.run_until_wait(); !driver.finished() || frames > 0; frames = driver.run_until_wait()) {
            for (int i = 0; i < frames; ++i) engine.frame();
        }
        driver.print_summary();
        code = driver.exit_code();
    }
    // A scene that could not be built is a broken game, whatever the script checked.
    if (engine.scenes_refused() > 0) {
        std::fprintf(stderr, "%d scene load(s) refused (see the log)\n", engine.scenes_refused());
        // Raises 0 to 1 but keeps a higher code from the driver.
        code = std::max(code, 1);
    }
    engine.shutdown();
    return code;
}

int check_all_scenes(const LaunchOptions& o) {
    int broken = 0;
    auto& loader = SceneLoader::main();
    try {
        loader.set_data_dir(o.game_data);
    } catch (const std::exception& ex) {
        // Without the build table there is nothing to check, so this gives 2 rather than the 1
        // used for broken scenes.
        std::fprintf(stderr, "%s\n", ex.what());
        return 2;
    }
    Resources::main().set_root(o.resources);
    for (const auto& entry : loader.build_table()) {
        // Caught inside the loop, so one broken scene does not keep the later ones from being
        // checked.
        try {
            auto scene = loader.build(entry.index);
            std::printf("scene %d %s: ok\n", entry.index, entry.name.c_str());
        } catch (const std::exception& ex) {
            std::printf("scene %d %s: %s\n", entry.index, entry.name.c_str(), ex.what());
            ++broken;
        }
    }
    return broken ? 1 : 0;
}

}  // namespace tw
