#pragma once
// Helpers for window tests: answering modal windows as they open, failing at
// once on a modal window that nobody expects, and typing any text.
#include <gtest/gtest.h>

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <ostream>

#include "engine/report.h"
#include "tests/driver/harness.h"

// Readable values in failure messages.
inline void PrintTo(const QString& s, std::ostream* out) { *out << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QRect& r, std::ostream* out) {
    *out << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height();
}
inline void PrintTo(const QSize& s, std::ostream* out) { *out << s.width() << " x " << s.height(); }
inline void PrintTo(const QColor& c, std::ostream* out) {
    *out << "(" << c.red() << ", " << c.green() << ", " << c.blue() << ")";
}

namespace numbrio::testing {

// Runs `answer` on the next modal window that opens (message box, settings
// or report window), inside that window's loop once it is up. Answers wait
// in the order they were given; one that no window used fails the test when
// it ends (see main.cpp). Every window test answers through one ModalHook.
void whenModalOpens(std::function<void(QWidget*)> answer);

// Stops the answers that no modal window used, so that they cannot answer a
// later test's window with what they captured; returns how many there were.
int dropUnusedModalAnswers();

// Clicks the push button with the given text in a window.
void clickButton(QWidget* window, const QString& text);

// Typing and reading message boxes as the random driver does.
using driver::messageText;
using driver::typeInto;

// Shows a window and waits until it is the active window, so that focus
// changes and window shortcuts behave as for a pupil.
void showActive(QWidget& window);

// Whether a window's outer rectangle (its client area and the fixed frame
// allowance) is centred on the screen's available area.
bool openedCentred(const QWidget& window);

// The child of a window with the given design name (its object name).
template <class T = QWidget>
T* control(const QWidget* window, const char* designName) {
    T* found = window->findChild<T*>(QString::fromUtf8(designName));
    if (found == nullptr) ADD_FAILURE() << "no control " << designName;
    return found;
}

// Replaces the whole text of an edit box as a pupil would: focus it, select
// all, type.
void retype(QWidget* edit, const QString& text);

// The colour a label draws its text in.
QColor textColour(const QWidget* widget);

// What a message box showed.
struct SeenMessage {
    bool shown = false;
    QString title;
    QString text;
    QStringList buttons;
    bool questionIcon = false;
};
SeenMessage describeMessage(QWidget* box);

// Answers the next message box by clicking `button`, noting what it showed.
void answerMessage(const QString& button, SeenMessage* seen = nullptr);

// A report with all its figures, given in the order the report's sentence
// reads them (questions, answered, right, wrong, seconds, average, score),
// and its verdict in UTF-8.
ReportContent reportWith(const std::array<const char*, 7>& figures, const char* verdict);

// What an open report window shows: its figures in the order its sentence
// reads them, then its verdict.
QStringList reportFigures(const QWidget* report);

// A report with a different text in every figure, so that a figure written
// into the wrong label shows.
ReportContent distinctReport();

// While it lives, a modal window that opens, or that is left on top when the
// window over it closes, is closed and fails the test.
class NoModalWatchdog {
  public:
    NoModalWatchdog();
    ~NoModalWatchdog();
    NoModalWatchdog(const NoModalWatchdog&) = delete;
    NoModalWatchdog& operator=(const NoModalWatchdog&) = delete;
};

}  // namespace numbrio::testing
