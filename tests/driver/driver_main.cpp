// numbrio_driver: random pupil actions on the real windows, from one seed.
//
//   numbrio_driver [--seed N] [--actions N] [--timeout SECONDS] [--trace]
//   numbrio_driver --lifecycle
//
// NUMBRIO_DRIVER_SEED, NUMBRIO_DRIVER_ACTIONS and NUMBRIO_DRIVER_TIMEOUT give
// the defaults; the command line wins. A broken invariant aborts with the
// seed and the last actions, so that the run can be repeated.
#include <QApplication>
#include <QElapsedTimer>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include "lifecycle.h"
#include "random_driver.h"
#include "ui/fonts.h"

namespace {

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform says at every window what it cannot do, the font
// database which fonts lack OpenType tables for the odd script that random
// text brings, and a click on a disabled button is not accepted: none of it
// is news here.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg &&
        (message.startsWith(QLatin1String("This plugin does not support")) ||
         message.startsWith(QLatin1String("OpenType support missing")) ||
         message.contains(QLatin1String("not accepted by receiving widget")))) {
        return;
    }
    defaultHandler(type, context, message);
}

// Aborts a run that has not ended in time, so that a hang fails instead of
// blocking whoever waits for it.
class Watchdog {
  public:
    Watchdog(long seconds, unsigned long long seed)
        : thread_([this, seconds, seed] {
              std::unique_lock<std::mutex> lock(mutex_);
              if (done_.wait_for(lock, std::chrono::seconds(seconds),
                                 [this] { return finished_; })) {
                  return;
              }
              std::fprintf(stderr,
                           "numbrio_driver: no end after %ld s (seed %llu, %ld actions taken); "
                           "aborting\n",
                           seconds, seed, numbrio::driver::actionsSoFar());
              std::fflush(stderr);
              std::abort();
          }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }

  private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

unsigned long long number(const char* text, const char* what) {
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 0);
    if (end == text || *end != '\0') {
        std::fprintf(stderr, "numbrio_driver: %s is not a number: %s\n", what, text);
        std::exit(2);
    }
    return value;
}

unsigned long long fromEnvironment(const char* name, unsigned long long fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? number(value, name) : fallback;
}

}  // namespace

int main(int argc, char** argv) {
    unsigned long long seed = fromEnvironment("NUMBRIO_DRIVER_SEED", 1);
    long actions = static_cast<long>(fromEnvironment("NUMBRIO_DRIVER_ACTIONS", 3000));
    long timeout = static_cast<long>(fromEnvironment("NUMBRIO_DRIVER_TIMEOUT", 600));
    bool trace = false;
    bool lifecycle = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--seed" && hasValue) {
            seed = number(argv[++i], "--seed");
        } else if (arg == "--actions" && hasValue) {
            actions = static_cast<long>(number(argv[++i], "--actions"));
        } else if (arg == "--timeout" && hasValue) {
            timeout = static_cast<long>(number(argv[++i], "--timeout"));
        } else if (arg == "--trace") {
            trace = true;
        } else if (arg == "--lifecycle") {
            lifecycle = true;
        } else {
            std::fprintf(stderr,
                         "usage: numbrio_driver [--seed N] [--actions N] [--timeout SECONDS] "
                         "[--trace] | --lifecycle\n");
            return 2;
        }
    }

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultHandler = qInstallMessageHandler(quietHandler);
    Watchdog watchdog(timeout, seed);
    QApplication app(argc, argv);
    // As in the program: only closing the main window ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    numbrio::installFonts();

    if (lifecycle) return numbrio::driver::runLifecycle();

    QElapsedTimer clock;
    clock.start();
    numbrio::driver::RandomDriver driver(seed, actions, trace);
    const numbrio::driver::DriverFigures f = driver.run();
    std::printf(
        "numbrio_driver: seed %llu: %ld actions (%ld inside modal windows, %ld ticks), "
        "%ld modal windows (nested up to %d), %ld gradings, %ld start-ups, %.1f s; "
        "every invariant held\n",
        seed, f.actions, f.modalActions, f.ticks, f.modals, f.deepestModal, f.gradings, f.windows,
        static_cast<double>(clock.elapsed()) / 1000.0);
    return 0;
}
