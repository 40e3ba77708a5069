#pragma once
// The main window of the web port: the engine's controls are the page's, its
// message boxes and modal windows are in-page windows. It owns the run's
// drill and the loop that hands the page's events to the engine.
#include <map>

#include "engine/drill.h"
#include "web/page.h"

namespace numbrio {

class WebMainWindow : public MainControls {
  public:
    WebMainWindow() = default;

    Drill& drill() { return drill_; }

    // Start-up, then every event until the pupil ends the program.
    void run();

    Text text(Ctl control) const override;
    void setText(Ctl control, const Text& text) override;
    void setEnabled(Ctl control, bool enabled) override;
    void setVisible(Ctl control, bool visible) override;
    void setTextColor(Ctl control, Rgb colour) override;
    void setFocus(Ctl control) override;
    void setWindowHeight(int height) override;
    void setTimerPeriod(int milliseconds) override;
    bool showSettingsWindow() override;
    void openReport(const ReportContent& content) override;
    int messageBox(const Text& message, int buttons, const Text& title) override;

  private:
    // Hands one event to the engine. While a modal window or box is open,
    // only the countdown and that window's own events get through.
    void dispatch(const page::Event& event);
    // Runs events until the window closes; gives its result.
    int waitForClose(int window);
    void settingsConfirmed(int window);
    void speakPendingQuestion();

    Drill drill_{*this};
    int timerPeriod_ = 0;
    int modalDepth_ = 0;
    int settingsWindow_ = 0;  // the open settings window, 0 for none
    bool firstSettings_ = true;
    bool questionPending_ = false;
    bool ended_ = false;
    std::map<int, int> closed_;  // results of closed windows not yet collected
};

}  // namespace numbrio
