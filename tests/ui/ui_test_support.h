#pragma once
// Helpers for window tests: answering modal windows from a timer, failing at
// once on a modal window that nobody expects, and typing any text.
#include <QString>
#include <functional>

class QWidget;

namespace numbrio::testing {

// Runs `answer` on the next modal window (message box, settings or report
// window) once it is open. Fails the test if none opens within five seconds.
void whenModalOpens(std::function<void(QWidget*)> answer);

// Clicks the push button with the given text in a window.
void clickButton(QWidget* window, const QString& text);

// The plain text of a message box.
QString messageText(QWidget* box);

// Key events that carry the text, one per character, as typing does.
void typeText(QWidget* widget, const QString& text);

// While it lives, a modal window that appears is closed and fails the test.
class NoModalWatchdog {
public:
    NoModalWatchdog();
    ~NoModalWatchdog();
    NoModalWatchdog(const NoModalWatchdog&) = delete;
    NoModalWatchdog& operator=(const NoModalWatchdog&) = delete;

private:
    struct State;
    State* state_;
};

}  // namespace numbrio::testing
