// The live squelch's cost on the audio thread: one SDL buffer (1,024 frames,
// 23 ms at 44.1 kHz) rendered for each slime type under two fingers kneading
// fast, the busiest it gets. `core_%` is the share of one core it takes to keep up
// (goal: at most 5).
#include <benchmark/benchmark.h>

#include <vector>

#include "tests/support/squelch_materials.h"

namespace {

const std::vector<test_support::NamedMaterial>& materials() {
    static const auto all = test_support::squelch_materials(TWIRL_GAME_DATA "/scenes/slime.json");
    return all;
}

void BM_SquelchCallback(benchmark::State& state) {
    const auto& m = materials().at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(m.name);
    tw::Squelch squelch;
    squelch.set(m.material, {1.0f, 0.6f, 2});
    constexpr int frames = 1024;
    std::vector<float> out(2 * frames);
    // A second first, so that the grain pool is as full as it stays.
    for (int i = 0; i < 43; ++i) squelch.render(out.data(), frames);
    for (auto _ : state) {
        squelch.render(out.data(), frames);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * frames);
    // Seconds of sound made per second of work, turned round: the share of a core.
    state.counters["core_%"] = benchmark::Counter(static_cast<double>(frames) / tw::Squelch::kRate / 100.0 * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SquelchCallback)->DenseRange(0, 9);

}  // namespace
