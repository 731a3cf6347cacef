/*
 * Turns a screen name into a play script and plays it on the headless engine until that screen is
 * reached. open_screen gets the text from script_of, hands it to a driver through a temporary
 * file, and runs as many engine frames as the driver asks for between steps. On success the engine
 * is left running, so that the caller can measure its frames and then call close_screen. The
 * engine is one shared instance, so one screen is open at a time.
 */
#include "screens.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <unistd.h>

#include "platform/core/log.h"
#include "platform/driver/driver.h"
#include "platform/engine/engine.h"
#include "shell/game.h"

namespace bench {

namespace fs = std::filesystem;

namespace {

// Each script begins with these steps, and the expect makes a start that went wrong fail the
// script instead of measuring the wrong screen.
const char* const kAcceptPrivacy = "wait 1\ntap Accept_Button\nwait 7\nexpect scene == 1\n";

// Longer scripts add steps to shorter ones, so a change to the contest or toy prefix reaches each
// screen built on it. An unknown name gives an empty string, which open_screen reports as an
// error.
std::string script_of(const std::string& name) {
    const std::string data = TWIRL_GAME_DATA;
    if (name == "menu") return kAcceptPrivacy;
    if (name == "studio")
        return std::string(kAcceptPrivacy) + "load 3\nwait 1.6\n" + dress_every_category_script(data + "/catalogue.json") +
               "wait 2\nexpect scene == 3\n";
    // From the studio, as a player goes: Next starts the contest.
    const std::string contest = std::string(kAcceptPrivacy) + "load 3\nwait 1.6\ntap Next_Button\nwait 7\nexpect scene == 4\n";
    if (name == "contest") return contest + "wait 3\n";
    if (name == "result") return contest + "wait 16\n";
    // The slime toy pressed by two fingers, one of them moving over it.
    const std::string toy = std::string(kAcceptPrivacy) + "load 6\nwait 2\nexpect scene == 6\n";
    if (name == "slime") return toy + "down 454 700 0\ndown 580 760 1\nwait 0.5\nmove 520 760 0\nwait 0.5\n";
    // The still screens of the toy, each played with first and then left alone long enough to come to rest.
    if (name == "slime_rest")
        return toy + "down 454 700 0\nwait 0.3\nmove 560 780 0\nwait 0.3\nup 0\nexpect mesh Slime displacement > 0.01\n"
                     "wait 9\n";
    if (name == "wrap")
        return toy + "tap Wrap_Game_Button\nframes 2\ndown 137 396\nmove 298 396\nmove 459 396\nup\nwait 1\n";
    const std::string menu = toy + "tap Menu_Button\nwait 0.5\n";
    if (name == "soap")
        return menu + "tap Soap_Button\nwait 0.5\ndown 200 560\nmove 224 554\nmove 248 568\nmove 272 540\nup\nwait 6\n";
    if (name == "shapes") return menu + "tap Shapes_Button\nwait 0.5\ndrag 338 1450 420 640 0.3\nwait 4\n";
    if (name == "board") return menu + "tap Sounds_Button\nwait 0.5\ndrag 377 580 640 580 0.3\nwait 1\n";
    return {};
}

}  // namespace

const std::vector<std::string>& screen_names() {
    static const std::vector<std::string> names{"menu", "studio", "contest", "result", "slime"};
    return names;
}

// For a row with group makeup, panel P and folder F this writes taps on Makeup_Button, P_Button
// and F3, with wait 1.6 before the last. A group outside the three tabs makes at() throw.
std::string dress_every_category_script(const std::string& catalogue_file) {
    std::ifstream in(catalogue_file);
    const nlohmann::json catalogue = nlohmann::json::parse(in);
    static const std::map<std::string, std::string> group_tab{
        {"dress", "Dress_Button"}, {"character", "Character_Button"}, {"makeup", "Makeup_Button"}};
    std::ostringstream s;
    // The third item is open in every category at the first launch (no coins, no video).
    for (const auto& row : catalogue["categories"]) {
        s << "tap " << group_tab.at(row["group"].get<std::string>()) << "\n";
        s << "tap " << row["panel"].get<std::string>() << "_Button\nwait 1.6\n";
        s << "tap " << row["folder"].get<std::string>() << "3\n";
    }
    return s.str();
}

bool open_screen(const std::string& name, std::string& error) {
    const std::string script = script_of(name);
    if (script.empty()) return error = "no screen called " + name, false;
    tw::Log::set_echo(false);
    game::register_all();
    // The process id keeps two runs at the same time from writing over each other's script.
    const fs::path file = fs::temp_directory_path() / ("twirl-bench-" + name + "-" + std::to_string(::getpid()) + ".play");
    std::ofstream(file) << script;
    tw::Driver driver;
    if (!driver.load(file, error)) return false;
    tw::EngineOptions options;
    options.data_dir = TWIRL_GAME_DATA;
    options.resources_dir = TWIRL_RESOURCES;
    options.seed = 1;
    tw::Engine& engine = tw::Engine::main();
    engine.start(options);
    // The driver can be finished and still ask for frames, so the loop ends only when it is
    // finished and the count is 0.
    for (int frames = driver.run_until_wait(); !driver.finished() || frames > 0; frames = driver.run_until_wait())
        for (int i = 0; i < frames; ++i) engine.frame();
    fs::remove(file);
    // A failed step shuts the engine down here, so a caller needs close_screen only after true.
    if (driver.exit_code() != 0) {
        error = name + ": " + std::to_string(driver.failed()) + " step(s) of its script failed";
        close_screen();
        return false;
    }
    return true;
}

void close_screen() { tw::Engine::main().shutdown(); }

}  // namespace bench
