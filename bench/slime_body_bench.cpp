// The soft body's frame on the slime as the toy shows it (2,562 vertices), the
// same body one detail finer (10,242) and a squishy's grid (514): the toy's
// flat-array frame beside the plain one-record-at-a-time frame, and the
// pressure pass alone for the falloff exponents the slime types use.
#include <benchmark/benchmark.h>

#include "count/body_frame.h"

namespace {

void report_per_vertex(benchmark::State& state, std::size_t vertices) {
    state.counters["ns_per_vertex"] = benchmark::Counter(
        static_cast<double>(state.iterations() * vertices), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_BodyFrameOurs(benchmark::State& state, slime_bench::Shape shape) {
    slime_bench::Body body(shape);
    int frame = 0;
    for (auto _ : state) {
        slime_bench::our_frame(body, body.finger(frame++));
        benchmark::DoNotOptimize(body.mesh.normals().data());
    }
    report_per_vertex(state, body.vertices());
}

void BM_BodyFrameReference(benchmark::State& state, slime_bench::Shape shape) {
    slime_bench::Body body(shape);
    int frame = 0;
    for (auto _ : state) {
        slime_bench::reference_frame(body, body.finger(frame++));
        benchmark::DoNotOptimize(body.reference.normals().data());
    }
    report_per_vertex(state, body.vertices());
}

// The frame plus reading the tangents, for a material that would use them.
void BM_BodyFrameOursWithTangents(benchmark::State& state, slime_bench::Shape shape) {
    slime_bench::Body body(shape);
    int frame = 0;
    for (auto _ : state) {
        slime_bench::our_frame(body, body.finger(frame++));
        benchmark::DoNotOptimize(body.mesh.tangents().data());
    }
    report_per_vertex(state, body.vertices());
}

// Argument: the falloff exponent times 10 (0, 10, 15, 20).
void BM_PressurePass(benchmark::State& state) {
    slime_bench::Body body(slime_bench::Shape::Slime);
    slime_bench::Press press;
    press.aoe = static_cast<float>(state.range(0)) / 10;
    int frame = 0;
    for (auto _ : state) {
        slime_bench::press_only(body, body.finger(frame++), press);
        benchmark::DoNotOptimize(body.velocity.data());
    }
    report_per_vertex(state, body.vertices());
}

using slime_bench::Shape;
BENCHMARK_CAPTURE(BM_BodyFrameReference, slime, Shape::Slime)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BodyFrameReference, finer, Shape::SlimeFiner)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BodyFrameOurs, slime, Shape::Slime)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BodyFrameOurs, finer, Shape::SlimeFiner)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BodyFrameOurs, squishy, Shape::Squishy)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BodyFrameOursWithTangents, slime, Shape::Slime)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PressurePass)->Arg(0)->Arg(10)->Arg(15)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
