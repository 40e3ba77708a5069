#pragma once
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>

#include "design/main_window.h"
#include "engine/drill.h"
#include "ui/message_box.h"

class QMenu;

namespace numbrio {

class SpokenDrill;

// "Numbrio": the question, the answer box, navigation, countdown, hand-in,
// the count box with the generate button, and below the normal bottom edge
// the wrong-answer list. It owns the run's drill and wires every control's
// event to its engine operation.
class MainWindow : public QWidget, public MainControls {
    Q_OBJECT

  public:
    // When the window builds its controls: at once, or at their first use or
    // its first showing. The program's start draws the settings window
    // first, sooner when the hidden main window has built nothing yet.
    enum class Build { Now, WhenFirstNeeded };
    explicit MainWindow(Build build = Build::Now);

    Drill& drill() { return drill_; }
    QWidget* control(Ctl control) const;
    QTimer& countdownTimer() { return timer_; }
    QMenu& settingsMenu() {
        ensureBuilt();
        return *menu_;
    }

    // The control-level writes below would hide the window's own.
    using QWidget::setEnabled;
    using QWidget::setFocus;
    using QWidget::setVisible;
    void setVisible(bool visible) override;

    Text text(Ctl control) const override;
    void setText(Ctl control, const Text& text) override;
    void setEnabled(Ctl control, bool enabled) override;
    void setVisible(Ctl control, bool visible) override;
    void setTextColor(Ctl control, Rgb colour) override;
    void setFocus(Ctl control) override;
    void setWindowStretched(bool stretched) override;
    void setTimerPeriod(int milliseconds) override;
    bool showSettingsWindow() override;
    void openReport(const ReportContent& content) override;
    void closeMessages() override;
    int messageBox(const Text& message, int buttons, const Text& title) override;

    // Pops up the menu "菜单" with its one item "设置", 3 pixels right of and
    // below the given screen point.
    void showSettingsMenu(QPoint globalPosition);

    // Outer width, frame included; only the height ever changes.
    static constexpr int kDesignWidth = kMainWindow.width;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void ensureBuilt();
    void buildControls();
    void wireEvents();
    // Every control event enters the engine here.
    template <class Operation>
    void run(Operation operation) {
        operation(drill_);
    }

    // The context of every connection from a control to the drill, and the
    // answer box's key filter. Declared last, it goes first: a control that
    // reports a change while the window's base class deletes it (the focused
    // count box tidies its text as the window hides) reaches nothing.
    class Wiring : public QObject {
      public:
        explicit Wiring(MainWindow& window) : window_(window) {}

      protected:
        bool eventFilter(QObject* watched, QEvent* event) override;

      private:
        MainWindow& window_;
    };

    Drill drill_{*this};
    QtMessageBoxes drillBoxes_{this};     // the drill's operations' boxes
    QtMessageBoxes settingsBoxes_{this};  // the settings window's refusals
    std::array<QWidget*, kMainControlCount> controls_{};
    QTimer timer_;
    QMenu* menu_ = nullptr;
    SpokenDrill* voice_ = nullptr;  // what a screen reader hears of the drill
    bool built_ = false;
    Wiring wiring_{*this};
};

}  // namespace numbrio
