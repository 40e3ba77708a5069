/*
 * Holds in maps, keyed by control, whatever the engine writes through MainControls, and adds one
 * readable line per write to log in call order. Text written to the count box is passed back to
 * the attached drill's updateQuestionCount, as the real window does. Message boxes, the settings
 * window and reports are answered by the optional callbacks, or by fixed defaults.
 */
#include "tests/engine/fake_main_window.h"

#include "design/main_window.h"
#include "engine/generation.h"
#include "rules/codepage.h"

namespace numbrio::testing {

// Every control below kMainControlCount starts with its design caption, enabled and visible, so
// text() finds each of them. Only Countdown gets a colour, and its design must give one.
FakeMainWindow::FakeMainWindow() {
    for (std::size_t i = 0; i < kMainControlCount; ++i) {
        const auto control = static_cast<Ctl>(i);
        texts[control] = gbk(design(control).caption);
        enabled[control] = true;
        visible[control] = true;
    }
    colours[Ctl::Countdown] = *design(Ctl::Countdown).textColour;
}

Text FakeMainWindow::text(Ctl control) const { return texts.at(control); }

void FakeMainWindow::setText(Ctl control, const Text& text) {
    texts[control] = text;
    log.push_back(std::string("text ") + ctlName(control) + " " + gbkToUtf8(text));
    if (control == Ctl::CountBox) {
        ++textChangesOfCountBox;
        // The text is stored first, so updateQuestionCount reads the new value. With no drill
        // attached, only the counter moves.
        if (drill != nullptr) updateQuestionCount(*drill);
    }
}

void FakeMainWindow::setEnabled(Ctl control, bool on) {
    enabled[control] = on;
    log.push_back(std::string(on ? "enable " : "disable ") + ctlName(control));
}

void FakeMainWindow::setVisible(Ctl control, bool on) {
    visible[control] = on;
    log.push_back(std::string(on ? "show " : "hide ") + ctlName(control));
}

void FakeMainWindow::setTextColor(Ctl control, Rgb colour) {
    colours[control] = colour;
    log.push_back(std::string("colour ") + ctlName(control) + " " + std::to_string(colour.r) + "," +
                  std::to_string(colour.g) + "," + std::to_string(colour.b));
}

void FakeMainWindow::setFocus(Ctl control) {
    focus = control;
    log.push_back(std::string("focus ") + ctlName(control));
}

void FakeMainWindow::setWindowStretched(bool stretched) {
    height = stretched ? kStretchedHeight : kNormalHeight;
    log.push_back("height " + std::to_string(height));
}

void FakeMainWindow::setTimerPeriod(int ms) {
    timerPeriod = ms;
    log.push_back("timer " + std::to_string(ms));
}

bool FakeMainWindow::showSettingsWindow() {
    ++settingsOpenings;
    log.push_back("settings");
    return onSettings ? onSettings() : false;
}

void FakeMainWindow::openReport(const ReportContent& content) {
    reports.push_back(content);
    log.push_back("report");
    // The report is stored before onReport runs, so the callback already finds it in reports.
    if (onReport) onReport(content);
}

int FakeMainWindow::messageBox(const Text& message, int buttons, const Text& title) {
    ShownMessage shown{gbkToUtf8(message), buttons, gbkToUtf8(title)};
    messages.push_back(shown);
    log.push_back("message " + shown.text);
    if (onMessage) return onMessage(shown);
    return buttons == MessageButtons::YesNoQuestion ? MessageResult::Yes : MessageResult::Ok;
}

std::string FakeMainWindow::utf8(Ctl control) const { return gbkToUtf8(texts.at(control)); }

void FakeMainWindow::type(Ctl control, const std::string& utf8Text) {
    // Going through setText, typed text is logged and counted, and it reaches updateQuestionCount
    // just as an engine write does.
    setText(control, gbk(utf8Text));
}

}  // namespace numbrio::testing
