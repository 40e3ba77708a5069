// Generation, grading and the wrong-answer list at 100,000 questions, timed
// the same way natively and as WebAssembly in a browser (bench/web.sh), so
// that the two can be compared. Prints one line of JSON: the median
// milliseconds of each over the runs.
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
constexpr int kRuns = 15;

template <class Work>
double medianMilliseconds(Work work) {
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main() {
    numbrio::bench::BenchDrill bench(kQuestions);
    numbrio::Drill& drill = bench.drill;

    const double generate = medianMilliseconds([&] { numbrio::generateDrill(drill); });
    bench.answerAllWrong();
    const double grade = medianMilliseconds([&] { numbrio::gradeDrill(drill); });
    std::size_t size = 0;
    const double list =
        medianMilliseconds([&] { size += numbrio::wrongListText(drill.session).size(); });
    std::printf("{\"generate\": %.2f, \"grade\": %.2f, \"wrongList\": %.2f, \"listBytes\": %zu}\n",
                generate, grade, list, size / kRuns);
    return 0;
}
