#pragma once
// An in-memory main window for engine tests: it keeps every control's state,
// logs the engine's writes in order, and lets a test answer message boxes and
// act (deliver ticks, say) while a box or a modal window is "open".
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "design/main_window.h"
#include "engine/drill.h"
#include "engine/report.h"

namespace numbrio::testing {

struct ShownMessage {
    std::string text;  // UTF-8, for readable assertions
    int buttons = 0;
    std::string title;
};

class FakeMainWindow : public MainControls {
  public:
    FakeMainWindow();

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
    // A box answered by onMessage answers as it says, as a click already on
    // its way would, whether or not the engine closed it meanwhile.
    void closeMessages() override {}
    int messageBox(const Text& message, int buttons, const Text& title) override;

    // UTF-8 views of a control's text, for assertions.
    std::string utf8(Ctl control) const;
    // The pupil types into an edit box: one change is reported, as for a write.
    void type(Ctl control, const std::string& utf8Text);

    // Receives the count box's text changes, as the real window wires them.
    Drill* drill = nullptr;

    std::map<Ctl, Text> texts;
    std::map<Ctl, bool> enabled;
    std::map<Ctl, bool> visible;
    std::map<Ctl, Rgb> colours;
    Ctl focus = Ctl::CountBox;
    int height = kNormalHeight;  // outer, as the design has it
    int timerPeriod = 0;
    int textChangesOfCountBox = 0;

    std::vector<ShownMessage> messages;
    std::vector<ReportContent> reports;
    int settingsOpenings = 0;
    // Every write in order, e.g. "text Answer 答题", "enable Next",
    // "height 240", "focus AnswerBox", "timer 1000", "message 题目数不可为0".
    std::vector<std::string> log;

    // Answers a message box; the default presses OK, or Yes in a Yes/No box.
    std::function<int(const ShownMessage&)> onMessage;
    std::function<void(const ReportContent&)> onReport;
    // Acts as the pupil in the settings window; returns whether OK stored
    // them. Without it the window is closed without storing anything.
    std::function<bool()> onSettings;
};

}  // namespace numbrio::testing
