// 64,000 live tweens updated in one frame. Goal: at least 64 tween updates per
// microsecond; the "updates" counter reads in millions per second, which is
// the same number per microsecond (64M/s = the goal).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/scene/object.h"
#include "platform/tween/tween.h"

namespace {

void BM_TweenFrame(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    constexpr std::size_t kObjects = 4096;
    std::vector<std::unique_ptr<tw::GameObject>> objects;
    for (std::size_t i = 0; i < kObjects; ++i) objects.push_back(std::make_unique<tw::GameObject>("o"));
    tw::Tweens tweens;
    tweens.reserve(count);
    const tw::Ease eases[] = {tw::Ease::Linear, tw::Ease::OutQuad, tw::Ease::OutBack, tw::Ease::OutBounce};
    for (std::size_t i = 0; i < count; ++i) {
        auto& o = *objects[i % kObjects];
        // Long, looping tweens so that the set stays the same size for the whole run.
        auto t = (i % 3 == 0)   ? tweens.move_local(o, {1, 2, 0}, 5.0f)
                 : (i % 3 == 1) ? tweens.scale(o, {2, 2, 1}, 5.0f)
                                : tweens.move_local_x(o, 3.0f, 5.0f);
        t.ease(eases[i % 4]).loops(1 << 30, tw::LoopKind::Yoyo);
    }
    for (auto _ : state) {
        tweens.update(1.0f / 60);
        benchmark::ClobberMemory();
    }
    state.counters["updates"] =
        benchmark::Counter(static_cast<double>(state.iterations() * count), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TweenFrame)->Arg(64000)->Unit(benchmark::kMicrosecond);

}  // namespace
