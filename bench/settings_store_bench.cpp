// Median time of one settings-store write on disk (WAL, synchronous NORMAL),
// reported beside the same writes to an in-memory store as the baseline.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/core/log.h"
#include "platform/store/settings_store.h"

namespace {

void write_loop(benchmark::State& state, tw::SettingsStore& store) {
    int value = 0;
    for (auto _ : state) store.set("Coins", ++value);
}

void BM_StoreWriteOnDisk(benchmark::State& state) {
    tw::Log::set_echo(false);
    const auto dir = std::filesystem::temp_directory_path() / "twirl-store-bench";
    std::filesystem::remove_all(dir);
    tw::SettingsStore store;
    store.open(dir / "settings.db");
    write_loop(state, store);
    store.close();
    std::filesystem::remove_all(dir);
}

void BM_StoreWriteInMemory(benchmark::State& state) {
    tw::SettingsStore store;
    store.open_in_memory();
    write_loop(state, store);
}

BENCHMARK(BM_StoreWriteOnDisk)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StoreWriteInMemory)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
