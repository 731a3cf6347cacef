// Fuzz target: the settings store opening a damaged database file. It must
// open (perhaps setting the file aside), read, write and close without
// crashing, whatever the bytes; a file it sets aside is really renamed.
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/store/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::init_game_once();
    namespace fs = std::filesystem;
    const fs::path dir = fuzz::scratch() / "store";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "settings.db";
    fuzz::write_file(file, fuzz::text(data, size));
    tw::SettingsStore store;
    store.open(file);
    const int coins = store.get("Coins");
    store.set("Coins", coins / 2 + 1);
    if (store.get("Coins") != coins / 2 + 1) std::abort();
    if (tw::Log::contains("set it aside") && !fs::exists(dir / "settings.db.corrupt-1")) std::abort();
    store.close();
    return 0;
}
