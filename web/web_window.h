#pragma once
// The main window of the web port: the engine's controls are the page's, its
// message boxes and modal windows are in-page windows. It owns the run's
// drill and the loop that hands the page's events to the engine.
#include <map>
#include <vector>

#include "engine/drill.h"
#include "web/page.h"

namespace numbrio {

class WebMainWindow : public MainControls {
  public:
    // Start-up, then every event until the pupil ends the program.
    void run();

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
    int messageBox(const Text& message, int buttons, const Text& title) override;
    void closeMessages() override;

  private:
    // Hands one event to the engine. While a modal window or box is open,
    // only the countdown and that window's own events get through.
    void dispatch(const page::Event& event);
    // Runs events until the window closes; gives its result.
    int waitForClose(int window);
    void settingsConfirmed(int window);
    void speakPendingQuestion();
    // A revision changes nothing on show, so it is said: whether the answer
    // button revises, and the answer it stored.
    bool revising() const;
    void sayRevision();
    // Shows a box and waits for it; a drill's box is listed in `open` while
    // it is open, so that grading can close it.
    int showBox(const Text& message, int buttons, const Text& title, std::vector<int>* open);

    // The settings window's refusals: boxes of their own, which grading
    // leaves open.
    class SettingsBoxes : public MessageBoxes {
      public:
        explicit SettingsBoxes(WebMainWindow& window) : window_(window) {}
        int messageBox(const Text& message, int buttons, const Text& title) override {
            return window_.showBox(message, buttons, title, nullptr);
        }

      private:
        WebMainWindow& window_;
    };

    Drill drill_{*this};
    int timerPeriod_ = 0;
    int modalDepth_ = 0;
    int settingsWindow_ = 0;  // the open settings window, 0 for none
    bool questionPending_ = false;
    bool ended_ = false;
    std::map<int, int> closed_;    // results of closed windows not yet collected
    std::vector<int> drillBoxes_;  // the drill's operations' open boxes
    SettingsBoxes settingsBoxes_{*this};
};

}  // namespace numbrio
