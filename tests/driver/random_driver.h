#pragma once
// Drives the real windows with random pupil actions from one seed, and checks
// after every action that the drill and the main window are still whole.
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <cstdint>
#include <deque>
#include <memory>

class QWidget;

namespace numbrio {
class MainWindow;
}

namespace numbrio::driver {

class ModalHook;
class TickGate;

// splitmix64: the same seed gives the same run with any standard library.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool percent(int p) { return below(100) < p; }

  private:
    std::uint64_t state_;
};

struct DriverFigures {
    long actions = 0;
    long modalActions = 0;  // of them, taken inside a modal window
    long ticks = 0;
    long modals = 0;
    long gradings = 0;
    long windows = 0;  // main windows started (a closed one is started anew)
    int deepestModal = 0;
};

// Actions taken so far by the running driver; readable from any thread.
long actionsSoFar();

class RandomDriver : public QObject {
  public:
    RandomDriver(std::uint64_t seed, long actions, bool trace);
    ~RandomDriver() override;

    // Runs the actions; a broken invariant aborts with the last actions.
    DriverFigures run();
    [[noreturn]] void fail(const QString& why);

  private:
    void startWindow();
    void stopWindow();
    void mainAction();
    void onModal(QWidget* modal);
    void modalAction(QWidget* modal);
    void finishModal(QWidget* modal, int attempt);
    void settingsAction(QWidget* settings);

    // Main-window actions.
    void clickButton(const char* name);
    void typeAnswer();
    void answerRight();
    void enterInAnswerBox();
    void editCountBox();
    void moveFocus();
    void openMenu();
    void tick(bool anyway);

    QWidget* control(const char* name) const;
    QWidget* inside(QWidget* window, const char* name) const;
    void note(const QString& action);
    void check();

    Rng rng_;
    std::uint64_t seed_;
    long target_;
    bool trace_;
    DriverFigures figures_;
    int depth_ = 0;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<TickGate> gate_;
    std::unique_ptr<ModalHook> hook_;
    std::deque<QString> recent_;
    QElapsedTimer clock_;
    long gradingsBefore_ = 0;  // of windows already closed
    std::uint64_t lastGradings_ = 0;
    int lastWrongLength_ = 0;
};

}  // namespace numbrio::driver
