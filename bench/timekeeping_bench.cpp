// The countdown on the real window's timer, on Qt's offscreen platform:
// 1. how long after generation a 10-second drill's time-out message appears
//    (10 questions at 1 second each), and how far each tick strays;
// 2. the CPU a running drill costs over 10 seconds, next to 10 idle seconds.
// Usage: numbrio_bench_timekeeping [trials]   (default 3)
#include <sys/resource.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/generation.h"
#include "rules/numbers.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/window_frame.h"

namespace {

using numbrio::Ctl;

// Records when each countdown tick reaches the timer, before the tick runs.
class TickRecorder : public QObject {
  public:
    explicit TickRecorder(const QElapsedTimer& clock) : clock_(clock) {}
    std::vector<double> ticks;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer) ticks.push_back(clock_.nsecsElapsed() / 1e6);
        return QObject::eventFilter(watched, event);
    }

  private:
    const QElapsedTimer& clock_;
};

void startDrill(numbrio::MainWindow& window, int questions) {
    numbrio::Drill& drill = window.drill();
    drill.settings.secondsPerQuestion = 1;
    // The count box's change sets questionCount, as when the pupil types it.
    window.setText(Ctl::CountBox, numbrio::intToText(questions));
    numbrio::generateDrill(drill);
}

struct Trial {
    double messageMs = -1;
    double worstTickMs = 0;
};

// One 10-second drill; a 1 ms poll spots the time-out message, presses its
// OK button, then closes the report.
Trial timeOneDrill(numbrio::MainWindow& window) {
    QElapsedTimer clock;
    TickRecorder recorder(clock);
    window.countdownTimer().installEventFilter(&recorder);

    Trial trial;
    QEventLoop done;
    bool reportSeen = false;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (trial.messageMs < 0) trial.messageMs = clock.nsecsElapsed() / 1e6;
            box->defaultButton()->click();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            reportSeen = true;
            dialog->accept();
        } else if (modal == nullptr && reportSeen) {
            done.quit();
        }
    });
    poll.start(1);
    clock.start();
    startDrill(window, 10);
    done.exec();
    poll.stop();
    window.countdownTimer().removeEventFilter(&recorder);

    for (std::size_t k = 0; k < recorder.ticks.size(); ++k) {
        const double stray = std::fabs(recorder.ticks[k] - 1000.0 * static_cast<double>(k + 1));
        trial.worstTickMs = std::max(trial.worstTickMs, stray);
    }
    return trial;
}

struct Usage {
    double cpuMs;
    long wakeUps;  // voluntary context switches: each time the thread slept and woke
};

Usage usageNow() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](timeval t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {ms(usage.ru_utime) + ms(usage.ru_stime), usage.ru_nvcsw};
}

Usage usageOver(int milliseconds) {
    const Usage before = usageNow();
    QEventLoop wait;
    QTimer::singleShot(milliseconds, &wait, &QEventLoop::quit);
    wait.exec();
    const Usage after = usageNow();
    return {after.cpuMs - before.cpuMs, after.wakeUps - before.wakeUps};
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const int trials = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    numbrio::installFonts();

    numbrio::MainWindow window;
    numbrio::centreOnScreen(window);
    window.show();
    QApplication::processEvents();

    std::printf("time-out message of a 10-second drill (target 10000 +- 50 ms):\n");
    for (int t = 1; t <= trials; ++t) {
        const Trial trial = timeOneDrill(window);
        std::printf(
            "  trial %d: message at %8.1f ms (off by %+.1f ms), worst tick off by %.1f ms\n", t,
            trial.messageMs, trial.messageMs - 10000.0, trial.worstTickMs);
    }

    const Usage idle = usageOver(10000);
    startDrill(window, 20);
    const Usage running = usageOver(10000);
    window.countdownTimer().stop();
    std::printf(
        "CPU over 10 s: idle window %.1f ms (%ld wake-ups), running drill %.1f ms "
        "(%ld wake-ups), %.2f ms per tick\n",
        idle.cpuMs, idle.wakeUps, running.cpuMs, running.wakeUps,
        (running.cpuMs - idle.cpuMs) / 10.0);
    return 0;
}
