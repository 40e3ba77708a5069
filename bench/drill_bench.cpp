// Generation, grading and the wrong-answer list at 1,000 to 100,000
// questions, against a main window that does nothing.
#include <benchmark/benchmark.h>

#include "bench/null_main_window.h"
#include "engine/generation.h"
#include "engine/grading.h"
#include "engine/review.h"
#include "rules/numbers.h"

namespace {

using numbrio::Drill;
using numbrio::bench::NullMainWindow;

struct Setup {
    NullMainWindow window;
    Drill drill{window};

    explicit Setup(std::int32_t count) {
        numbrio::seedRandom(drill.random, 12345);
        drill.settings.minOperand = 0;
        drill.settings.maxOperand = 1000;
        drill.settings.questionKinds = numbrio::QuestionKinds::All;
        drill.settings.secondsPerQuestion = 4;
        drill.settings.questionCount = count;
        window.setText(numbrio::Ctl::CountBox, numbrio::intToText(count));
    }

    // Every question answered, every answer wrong: answers are never negative.
    void answerAllWrong() {
        auto& session = drill.session;
        for (int i = 1; i <= session.userAnswers.length(); ++i)
            session.userAnswers.replace(i, "-1");
        session.answeredCount = session.userAnswers.length();
    }
};

void BM_generateDrill(benchmark::State& state) {
    Setup setup(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        numbrio::generateDrill(setup.drill);
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(state.range(0));
}

void BM_gradeDrill_allWrong(benchmark::State& state) {
    Setup setup(static_cast<std::int32_t>(state.range(0)));
    numbrio::generateDrill(setup.drill);
    setup.answerAllWrong();
    for (auto _ : state) {
        numbrio::gradeDrill(setup.drill);
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(state.range(0));
}

void BM_wrongListText(benchmark::State& state) {
    Setup setup(static_cast<std::int32_t>(state.range(0)));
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
