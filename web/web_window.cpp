/*
 * Adapts the engine's main-window interface to the page: control reads and writes become page
 * calls with GBK and UTF-8 conversion, and message boxes and modal windows become in-page windows.
 * run reads the link's presets, starts the drill and then feeds each page event to dispatch, which
 * records a window's close, confirms settings, ticks the countdown or routes the event to an
 * engine operation on drill_. waitForClose raises modalDepth_ and keeps dispatching until closed_
 * holds the awaited window's result, so nested waits unwind innermost first. A written question is
 * flagged in questionPending_ and spoken once after the event that wrote it.
 */
#include "web/web_window.h"

#include <string>
#include <string_view>

#include "design/main_window.h"
#include "design/report_window.h"
#include "design/settings_window.h"
#include "design/spoken_sentences.h"
#include "design/window_frame.h"
#include "engine/captions.h"
#include "engine/generation.h"
#include "engine/grading.h"
#include "engine/input_rules.h"
#include "engine/navigation.h"
#include "engine/report.h"
#include "engine/review.h"
#include "engine/settings.h"
#include "engine/startup.h"
#include "rules/codepage.h"
#include "web/presets.h"

namespace numbrio {
namespace {

// The enum's value is the page's number for the control.
int index(Ctl control) { return static_cast<int>(control); }

// A JSON string of UTF-8 text.
std::string quoted(const std::string& utf8) {
    std::string out = "\"";
    for (const char c : utf8) {
        // Quote and backslash would end or break the JSON string, so each gets a backslash before
        // it.
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static const char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[(c >> 4) & 0xF];
            out += hex[c & 0xF];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Builds the report window's JSON: figure labels mapped to values, the verdict, a spoken sentence
// and the report's lines, with the verdict colour only when the content has one.
std::string reportJson(const ReportContent& content) {
    namespace design = report_design;
    std::string json = "{\"nothingDone\":" + std::string(content.nothingDone ? "true" : "false");
    json += ",\"figures\":{";
    for (const design::Figure& figure : design::kFigures) {
        // Each figure names a ReportContent member through a member pointer; its GBK value is
        // converted to UTF-8 before quoting.
        json += quoted(figure.label.name) + ":" + quoted(gbkToUtf8(content.*figure.value)) + ",";
    }
    // Overwrites the comma after the last figure with the closing brace.
    json.back() = '}';
    json += ",\"verdictLabel\":" + quoted(design::kVerdict.name);
    json += ",\"verdict\":" + quoted(gbkToUtf8(content.verdict));
    json += ",\"sentence\":" + quoted(reportSentence(content));
    json += ",\"lines\":[";
    for (const std::string& line : reportLines(content)) json += quoted(line) + ",";
    // As with the figures, the trailing comma becomes the array's closing bracket.
    json.back() = ']';
    if (content.verdictColour) {
        const Rgb c = *content.verdictColour;
        json += ",\"verdictColour\":[" + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
                std::to_string(c.b) + "]";
    }
    return json + "}";
}

}  // namespace

void WebMainWindow::run() {
    // A class's link gives start-up its settings, as the launcher's options
    // do on the desktop.
    const LinkPresets address = readPresets(page::addressQuery());
    // A notice from reading the presets is shown before start-up uses them.
    if (!address.notice.empty()) page::showNotice(address.notice);
    startUp(drill_, address.presets);
    // Start-up may already have written a question; it is spoken before the main window appears.
    speakPendingQuestion();
    page::showMainWindow();
    while (!ended_) dispatch(page::nextEvent());
}

void WebMainWindow::dispatch(const page::Event& event) {
    using page::EventKind;
    switch (event.kind) {
        case EventKind::Tick:
            // Ticks are handled before the modal check, so the countdown keeps running while a
            // window or box is open; a period of 0 means the timer is off.
            if (timerPeriod_ > 0) countdownTick(drill_);
            break;
        case EventKind::Closed:
            // The result waits here until waitForClose for that window collects it.
            closed_[event.a] = event.b;
            break;
        case EventKind::Confirm:
            // Only the settings window currently awaited is confirmed; a Confirm from any other
            // window is dropped.
            if (event.a == settingsWindow_) settingsConfirmed(event.a);
            break;
        default:
            // The page keeps the main window out of reach while a window or
            // box is open; an event that slipped in before that is dropped,
            // as a blocked window's would be.
            if (modalDepth_ > 0) break;
            switch (event.kind) {
                case EventKind::Click:
                    switch (static_cast<Ctl>(event.a)) {
                        case Ctl::Generate:
                            generateDrill(drill_);
                            break;
                        case Ctl::Previous:
                            goPrevious(drill_);
                            break;
                        case Ctl::Next:
                            goNext(drill_);
                            break;
                        case Ctl::Answer: {
                            // Read before submitting, since submitting can change the answer
                            // button's caption.
                            const bool revision = revising();
                            submitAnswer(drill_);
                            if (revision) sayRevision();
                            break;
                        }
                        case Ctl::HandIn:
                            handIn(drill_);
                            break;
                        case Ctl::WrongListToggle:
                            toggleWrongList(drill_);
                            // After the toggle, a caption equal to the close caption means the
                            // list is now open; the sentence also gives the number of wrong
                            // records.
                            page::announce(wrongListSentence(
                                textEquals(text(Ctl::WrongListToggle), closeListCaption()),
                                drill_.session.wrongRecords.length()));
                            break;
                        default:
                            break;
                    }
                    break;
                case EventKind::KeyDown: {
                    // Only Enter submits, so only Enter can revise; the check must precede the
                    // key's handling.
                    const bool revision = event.a == kEnterKey && revising();
                    answerBoxKeyDown(drill_, event.a);
                    if (revision) sayRevision();
                    break;
                }
                case EventKind::Edited:
                    if (static_cast<Ctl>(event.a) == Ctl::CountBox) updateQuestionCount(drill_);
                    break;
                case EventKind::FocusLeft:
                    if (static_cast<Ctl>(event.a) == Ctl::CountBox) {
                        // The count box is tidied as an integer when the pupil leaves it.
                        const Text tidy = normalisedCountText(text(Ctl::CountBox));
                        // Written only when tidying changed the text; setText then updates the
                        // question count.
                        if (!textEquals(tidy, text(Ctl::CountBox))) setText(Ctl::CountBox, tidy);
                    }
                    break;
                case EventKind::SettingsMenu:
                    openSettings(drill_);
                    break;
                case EventKind::Quit:
                    setTimerPeriod(0);
                    ended_ = true;
                    page::showEnd();
                    break;
                default:
                    break;
            }
    }
    // Runs after every event, nested ones included, so a question written by any handler is spoken
    // once.
    speakPendingQuestion();
}

// Nested calls stack: an outer window's result can arrive while an inner wait runs, but the outer
// check sees it only after the inner wait returns.
int WebMainWindow::waitForClose(int window) {
    ++modalDepth_;
    while (!closed_.contains(window)) dispatch(page::nextEvent());
    --modalDepth_;
    const int result = closed_[window];
    // Erased so that a later window given the same number starts with no result.
    closed_.erase(window);
    return result;
}

Text WebMainWindow::text(Ctl control) const {
    Text text = utf8ToGbk(page::text(index(control)));
    if (control == Ctl::WrongList) {
        // The list holds lines; the engine's line end is CR LF.
        Text lines;
        for (const char c : text) {
            // Each LF read from the page gets a CR before it, so "a\nb" reaches the engine as
            // "a\r\nb".
            if (c == '\n') lines += '\r';
            lines += c;
        }
        return lines;
    }
    return text;
}

void WebMainWindow::setText(Ctl control, const Text& text) {
    std::string utf8 = gbkToUtf8(text);
    // The reverse of text(): CRs are stripped so the page holds plain LF lines.
    if (control == Ctl::WrongList) std::erase(utf8, '\r');
    page::setText(index(control), utf8);
    if (control == Ctl::Question) questionPending_ = true;
    // Announced only when the countdown caption equals the one for kLastSeconds, so it is said
    // once as the count passes that value.
    if (control == Ctl::Countdown && textEquals(text, remainingTimeCaption(kLastSeconds))) {
        page::announce(std::string(kLastSecondsSentence));
    }
    // A write to the count box is a change of its text, like the pupil's.
    if (control == Ctl::CountBox) updateQuestionCount(drill_);
}

void WebMainWindow::speakPendingQuestion() {
    if (!questionPending_) return;
    questionPending_ = false;
    // Reads the page's UTF-8 texts directly, so no conversion is needed for speech.
    page::announce(questionSentence(page::text(index(Ctl::QuestionNumber)),
                                    page::text(index(Ctl::Question)),
                                    page::text(index(Ctl::AnswerBox))));
}

bool WebMainWindow::revising() const { return textEquals(text(Ctl::Answer), reviseCaption()); }

void WebMainWindow::sayRevision() {
    const DrillSession& session = drill_.session;
    // No sentence is said when the current index holds no record.
    if (!session.records.holds(session.currentIndex)) return;
    page::announce(
        revisedSentence(page::text(index(Ctl::QuestionNumber)),
                        gbkToUtf8(session.records.at(session.currentIndex).givenAnswer)));
}

void WebMainWindow::setEnabled(Ctl control, bool enabled) {
    page::setEnabled(index(control), enabled);
}

void WebMainWindow::setVisible(Ctl control, bool visible) {
    page::setVisible(index(control), visible);
}

void WebMainWindow::setTextColor(Ctl control, Rgb colour) {
    page::setTextColour(index(control), colour.r, colour.g, colour.b);
}

void WebMainWindow::setFocus(Ctl control) { page::setFocus(index(control)); }

void WebMainWindow::setWindowStretched(bool stretched) {
    // The page sizes the client area, so the frame's height is taken off the window height.
    page::setClientHeight((stretched ? kStretchedHeight : kNormalHeight) - kFrameHeight);
}

void WebMainWindow::setTimerPeriod(int milliseconds) {
    // Negative periods are held as 0, which stops dispatch from ticking the countdown.
    timerPeriod_ = milliseconds > 0 ? milliseconds : 0;
    page::setTimerPeriod(timerPeriod_);
}

bool WebMainWindow::showSettingsWindow() {
    namespace design = settings_design;
    const int window = page::openSettings();
    // The form is filled from the drill's settings and opening count before the wait begins.
    const SettingsForm shown = fillSettings(drill_.settings, drill_.openingCount);
    page::setSettingsField(window, design::kMinimum.name, gbkToUtf8(shown.minOperand));
    page::setSettingsField(window, design::kMaximum.name, gbkToUtf8(shown.maxOperand));
    page::setSettingsField(window, design::kSeconds.name, gbkToUtf8(shown.secondsPerQuestion));
    for (std::size_t row = 0; row < kQuestionKinds.size(); ++row) {
        page::setSettingsChecked(window, design::kKindCheckBoxes[row].name, shown.kinds[row]);
    }
    page::setSettingsField(window, design::kCount.name, gbkToUtf8(shown.questionCount));
    // The outer settings window is restored after the wait, so a settings window opened during
    // another's wait does not leave settingsWindow_ pointing at a closed window.
    const int outer = settingsWindow_;
    settingsWindow_ = window;
    // True only for an Ok result, which settingsConfirmed records once the settings are stored.
    const bool stored = waitForClose(window) == MessageResult::Ok;
    settingsWindow_ = outer;
    return stored;
}

void WebMainWindow::settingsConfirmed(int window) {
    namespace design = settings_design;
    SettingsForm form;
    form.minOperand = utf8ToGbk(page::settingsField(window, design::kMinimum.name));
    form.maxOperand = utf8ToGbk(page::settingsField(window, design::kMaximum.name));
    form.secondsPerQuestion = utf8ToGbk(page::settingsField(window, design::kSeconds.name));
    for (std::size_t row = 0; row < kQuestionKinds.size(); ++row) {
        form.kinds[row] = page::settingsChecked(window, design::kKindCheckBoxes[row].name);
    }
    form.questionCount = utf8ToGbk(page::settingsField(window, design::kCount.name));
    // Refusal boxes go through settingsBoxes_, so they are never listed in drillBoxes_ and
    // closeMessages leaves them open.
    switch (applySettings(form, drill_.settings, settingsBoxes_)) {
        case SettingsOutcome::Stored:
            page::closeWindow(window);
            closed_[window] = MessageResult::Ok;
            break;
        case SettingsOutcome::SecondsRefused:
            page::focusSettingsField(window, design::kSeconds.name);
            break;
        // The window stays open and its wait goes on.
        case SettingsOutcome::Refused:
            break;
    }
}

void WebMainWindow::openReport(const ReportContent& content) {
    // The report's close result carries no choice and is ignored.
    waitForClose(page::openReport(reportJson(content)));
}

int WebMainWindow::messageBox(const Text& message, int buttons, const Text& title) {
    return showBox(message, buttons, title, &drillBoxes_);
}

int WebMainWindow::showBox(const Text& message, int buttons, const Text& title,
                           std::vector<int>* open) {
    // Only the Yes/No question form gives a choice; every other button set is shown as a plain
    // box.
    const bool question = buttons == MessageButtons::YesNoQuestion;
    std::string utf8 = gbkToUtf8(message);
    std::erase(utf8, '\r');
    const int box = page::openMessageBox(utf8, gbkToUtf8(title), question);
    // Listed only while its wait runs, so closeMessages closes just the drill's boxes that are
    // still open.
    if (open != nullptr) open->push_back(box);
    const int result = waitForClose(box);
    if (open != nullptr) std::erase(*open, box);
    // A plain box always reports Ok, however it was closed.
    if (!question) return MessageResult::Ok;
    // Closing the question any other way than by Yes is a refusal.
    return result == MessageResult::Yes ? MessageResult::Yes : MessageResult::No;
}

void WebMainWindow::closeMessages() {
    // Each box's wait ends once the windows opened over it have closed; the
    // box is out of sight at once, closed as its escape button would.
    for (const int box : drillBoxes_) {
        page::closeWindow(box);
        closed_[box] = MessageResult::No;
    }
}

}  // namespace numbrio
