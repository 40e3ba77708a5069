// Generation, grading and the wrong-answer list at 1,000 to 100,000
// questions, against a main window that does nothing.
#include <benchmark/benchmark.h>

#include "bench/bench_drill.h"
#include "engine/generation.h"
#include "engine/grading.h"
#include "engine/review.h"

namespace {

using Setup = numbrio::bench::BenchDrill;

void BM_generateDrill(benchmark::State& state) {
    // Each run regenerates the same drill in place, so the timing covers generation alone, at the
    // question count given by Arg.
    Setup setup(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        numbrio::generateDrill(setup.drill);
        // Makes the drill's writes count as observed, so the optimiser cannot drop generation
        // whose result nothing reads.
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(state.range(0));
}

void BM_gradeDrill_allWrong(benchmark::State& state) {
    Setup setup(static_cast<std::int32_t>(state.range(0)));
    numbrio::generateDrill(setup.drill);
    // Every question is answered wrong before timing starts; each iteration grades the same
    // answers again.
    setup.answerAllWrong();
    for (auto _ : state) {
        numbrio::gradeDrill(setup.drill);
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(state.range(0));
}

void BM_wrongListText(benchmark::State& state) {
    Setup setup(static_cast<std::int32_t>(state.range(0)));
    // Generation, wrong answers and grading must come in this order, so that the timed list holds
    // all the questions.
    numbrio::generateDrill(setup.drill);
    setup.answerAllWrong();
    numbrio::gradeDrill(setup.drill);
    for (auto _ : state) benchmark::DoNotOptimize(numbrio::wrongListText(setup.drill.session));
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_generateDrill)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_gradeDrill_allWrong)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_wrongListText)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
