// Fuzz target: a play script run by the driver against the real game (store
// in memory). Every line either runs or is refused with its line number; the
// game underneath must survive whatever the lines make it do.
#include "fuzz_support.h"
#include "platform/driver/driver.h"
#include "platform/engine/engine.h"

namespace {
// Enough for a few scene switches; "wait 99999" must not make one input take minutes.
constexpr int kMaxFrames = 1500;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::init_game_once();
    const auto script = fuzz::scratch() / "fuzz.play";
    fuzz::write_file(script, fuzz::text(data, size));
    tw::Driver driver;
    std::string error;
    if (!driver.load(script, error)) return 0;
    tw::EngineOptions options;
    options.data_dir = TWIRL_GAME_DATA;
    options.seed = 1;
    auto& engine = tw::Engine::main();
    engine.start(options);
    int budget = kMaxFrames;
    for (int frames = driver.run_until_wait(); budget > 0 && (!driver.finished() || frames > 0);
         frames = driver.run_until_wait()) {
        for (int i = 0; i < frames && budget > 0; ++i, --budget) engine.frame();
    }
    engine.shutdown();
    return 0;
}
