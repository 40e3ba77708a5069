// Generation, grading and the wrong-answer list at 100,000 questions, timed
// the same way natively and as WebAssembly in a browser (bench/web.sh), so
// that the two can be compared. Prints one line of JSON: the median
// milliseconds of each over the runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/null_main_window.h"
#include "engine/generation.h"
#include "engine/grading.h"
#include "engine/review.h"
#include "rules/numbers.h"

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
    numbrio::bench::NullMainWindow window;
    numbrio::Drill drill{window};
    numbrio::seedRandom(drill.random, 12345);
    drill.settings.minOperand = 0;
    drill.settings.maxOperand = 1000;
    drill.settings.questionKinds = numbrio::QuestionKinds::All;
    drill.settings.secondsPerQuestion = 4;
    drill.settings.questionCount = kQuestions;
    window.setText(numbrio::Ctl::CountBox, numbrio::intToText(kQuestions));

    const double generate = medianMilliseconds([&] { numbrio::generateDrill(drill); });
    // Every question answered, every answer wrong: answers are never negative.
    auto& session = drill.session;
    for (int i = 1; i <= session.userAnswers.length(); ++i) session.userAnswers.replace(i, "-1");
    session.answeredCount = session.userAnswers.length();
    const double grade = medianMilliseconds([&] { numbrio::gradeDrill(drill); });
    std::size_t size = 0;
    const double list =
        medianMilliseconds([&] { size += numbrio::wrongListText(drill.session).size(); });
    std::printf("{\"generate\": %.2f, \"grade\": %.2f, \"wrongList\": %.2f, \"listBytes\": %zu}\n",
                generate, grade, list, size / kRuns);
    return 0;
}
