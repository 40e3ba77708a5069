// Generation, grading and the wrong-answer list at 100,000 questions, timed
// the same way natively and as WebAssembly in a browser (bench/web_bench.mjs),
// so that the two can be compared. Prints one line of JSON: for each, the
// first run's milliseconds and the median over the runs after the warm-up.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/bench_drill.h"
#include "engine/generation.h"
#include "engine/grading.h"
#include "engine/review.h"

namespace {

constexpr std::int32_t kQuestions = 100000;
// A browser first runs WebAssembly from a quickly made compilation and
// replaces a function with optimised code once it has run for a while, so
// the first runs are slower there than the rest.
constexpr int kWarmUpRuns = 5;
constexpr int kRuns = 15;

std::size_t listBytes = 0;

void generate(numbrio::Drill& drill) { numbrio::generateDrill(drill); }
void grade(numbrio::Drill& drill) { numbrio::gradeDrill(drill); }
void wrongList(numbrio::Drill& drill) { listBytes = numbrio::wrongListText(drill.session).size(); }

struct Timing {
    double first;
    double median;
};

// Each operation is called through a pointer the optimiser cannot follow.
// Inlined into main, which runs once, it would never be replaced by optimised
// code in the browser, unlike the page's own operations, each called anew for
// every thing the pupil does.
Timing timeRuns(void (*operation)(numbrio::Drill&), numbrio::Drill& drill) {
    void (*volatile const call)(numbrio::Drill&) = operation;
    std::vector<double> times;
    for (int i = 0; i < kWarmUpRuns + kRuns; ++i) {
        const auto start = std::chrono::steady_clock::now();
        call(drill);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    const double first = times.front();
    times.erase(times.begin(), times.begin() + kWarmUpRuns);
    std::sort(times.begin(), times.end());
    return {first, times[times.size() / 2]};
}

}  // namespace

int main() {
    numbrio::bench::BenchDrill bench(kQuestions);

    const Timing generated = timeRuns(generate, bench.drill);
    bench.answerAllWrong();
    const Timing graded = timeRuns(grade, bench.drill);
    const Timing listed = timeRuns(wrongList, bench.drill);
    std::printf(
        "{\"generate\": %.2f, \"grade\": %.2f, \"wrongList\": %.2f, \"firstGenerate\": %.2f, "
        "\"firstGrade\": %.2f, \"firstWrongList\": %.2f, \"listBytes\": %zu}\n",
        generated.median, graded.median, listed.median, generated.first, graded.first, listed.first,
        listBytes);
    return 0;
}
