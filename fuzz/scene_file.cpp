// Fuzz target: a scene file as the loader reads it. Any input is either built
// or refused with a SceneError / JsonFileError; nothing else may escape.
#include "fuzz_support.h"
#include "platform/scene/scene.h"
#include "platform/scenefile/json_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::init_game_once();
    try {
        const auto doc = tw::parse_bounded_json(fuzz::text(data, size), "fuzz.json");
        tw::SceneLoader::main().build_json(doc, "fuzz.json", 9);
    } catch (const tw::SceneError&) {
    } catch (const tw::JsonFileError&) {
    }
    return 0;
}
