// Opening the wrong-answer list of 100,000 wrong answers in the real main
// window, on Qt's offscreen platform: the list's text write alone, and the
// whole toggle as a click runs it, each up to the repaint that follows.
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "bench/null_main_window.h"
#include "engine/captions.h"
#include "engine/generation.h"
#include "engine/grading.h"
#include "engine/review.h"
#include "rules/numbers.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/window_frame.h"

namespace {

using numbrio::Ctl;

constexpr int kQuestions = 100000;
constexpr int kRuns = 5;

// A graded drill of kQuestions questions, every one answered wrongly.
numbrio::DrillSession gradedAllWrong() {
    numbrio::bench::NullMainWindow window;
    numbrio::Drill drill(window);
    numbrio::seedRandom(drill.random, 12345);
    drill.settings = {0, 1000, numbrio::QuestionKinds::All, 4, kQuestions};
    window.setText(Ctl::CountBox, numbrio::intToText(kQuestions));
    numbrio::generateDrill(drill);
    for (int i = 1; i <= kQuestions; ++i) {
        drill.session.records.find(i)->givenAnswer = "-1";
        drill.session.records.find(i)->answered = true;
    }
    numbrio::gradeDrill(drill);
    return drill.session;
}

double medianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Wall-clock and CPU time of one action; on a busy machine the CPU time is
// what the action itself costs.
class Stopwatch {
  public:
    Stopwatch() {
        wall_.start();
        cpu_ = cpuMs();
    }
    void stop(std::vector<double>& wall, std::vector<double>& cpu) const {
        wall.push_back(static_cast<double>(wall_.nsecsElapsed()) / 1e6);
        cpu.push_back(cpuMs() - cpu_);
    }

  private:
    static double cpuMs() {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    }
    QElapsedTimer wall_;
    double cpu_;
};

void report(const char* what, const std::vector<double>& wall, const std::vector<double>& cpu) {
    std::printf("%-34s median %6.1f ms wall (min %6.1f, max %6.1f), %6.1f ms CPU  (%d runs)\n",
                what, medianOf(wall), *std::min_element(wall.begin(), wall.end()),
                *std::max_element(wall.begin(), wall.end()), medianOf(cpu),
                static_cast<int>(wall.size()));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    numbrio::installFonts();

    numbrio::MainWindow window;
    numbrio::centreOnScreen(window);
    window.show();
    QApplication::processEvents();

    window.drill().session = gradedAllWrong();
    const numbrio::Text list = numbrio::wrongListText(window.drill().session);
    std::printf("wrong-answer list: %d lines, %zu bytes\n", kQuestions, list.size());

    std::vector<double> wall;
    std::vector<double> cpu;
    window.setWindowStretched(true);
    for (int run = 0; run < kRuns; ++run) {
        window.setText(Ctl::WrongList, {});
        QApplication::processEvents();
        const Stopwatch watch;
        window.setText(Ctl::WrongList, list);
        QApplication::processEvents();
        watch.stop(wall, cpu);
    }
    report("setText(WrongList) + processEvents", wall, cpu);

    wall.clear();
    cpu.clear();
    window.setWindowStretched(false);
    for (int run = 0; run < kRuns; ++run) {
        const Stopwatch watch;
        numbrio::toggleWrongList(window.drill());  // opens
        QApplication::processEvents();
        watch.stop(wall, cpu);
        numbrio::toggleWrongList(window.drill());  // closes
        QApplication::processEvents();
    }
    report("toggleWrongList (open) + events", wall, cpu);
    return 0;
}
