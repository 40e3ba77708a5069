#include "tests/engine/fake_main_window.h"

#include "engine/generation.h"
#include "engine/main_window_design.h"
#include "rules/codepage.h"

namespace numbrio::testing {

const char* ctlName(Ctl control) {
    switch (control) {
        case Ctl::QuestionNumber:
            return "QuestionNumber";
        case Ctl::AnswerCaption:
            return "AnswerCaption";
        case Ctl::CountCaption:
            return "CountCaption";
        case Ctl::Question:
            return "Question";
        case Ctl::Countdown:
            return "Countdown";
        case Ctl::WrongList:
            return "WrongList";
        case Ctl::AnswerBox:
            return "AnswerBox";
        case Ctl::CountBox:
            return "CountBox";
        case Ctl::Previous:
            return "Previous";
        case Ctl::Next:
            return "Next";
        case Ctl::HandIn:
            return "HandIn";
        case Ctl::Generate:
            return "Generate";
        case Ctl::WrongListToggle:
            return "WrongListToggle";
        case Ctl::Answer:
            return "Answer";
    }
    return "?";
}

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

void FakeMainWindow::setWindowHeight(int h) {
    height = h;
    log.push_back("height " + std::to_string(h));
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
    setText(control, gbk(utf8Text));
}

}  // namespace numbrio::testing
