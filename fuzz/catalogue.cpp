// Fuzz target: the wardrobe catalogue, read and turned into every kind of
// studio object the scene asks the generator for. A bad table is refused with
// a runtime_error naming the field; nothing may crash, hang or wrap.
#include <stdexcept>

#include "fuzz_support.h"
#include "studio/wardrobe_generator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::init_game_once();
    fuzz::write_file(fuzz::scratch() / "catalogue.json", fuzz::text(data, size));
    const nlohmann::json asks[] = {
        {{"make", "panels"}, {"cell", 1.3}, {"gap", 0.12}, {"pad", 0.14}},
        {{"make", "tab_group"}, {"group", "dress"}, {"name", "Dress_Tabs"}, {"columns", 2}},
        {{"make", "controller"}, {"name", "MainScene"}},
        {{"make", "unlock_pictures"}},
    };
    for (const auto& ask : asks) {
        try {
            studio::make_wardrobe(ask, fuzz::scratch());
        } catch (const std::runtime_error&) {
        }
    }
    return 0;
}
