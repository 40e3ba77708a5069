#pragma once
// The page's side of the web port, as the C++ side calls it: the controls
// of the in-page windows, the countdown's interval, the windows and message
// boxes, and the queue of the pupil's events. Texts cross as UTF-8.
#include <string>

namespace numbrio::page {

// What the pupil did, in the order it happened; the countdown's ticks queue
// up with everything else.
enum class EventKind {
    Click = 1,         // a main-window button: a is its control
    KeyDown = 2,       // a key in the answer box: a is the engine's key code
    Edited = 3,        // the pupil changed an edit box: a is its control
    FocusLeft = 4,     // an edit box lost the focus: a is its control
    Tick = 5,          // the countdown's period elapsed
    SettingsMenu = 6,  // "设置" chosen from the generate button's menu
    Quit = 7,          // Escape or the close box of the main window
    Confirm = 8,       // the OK button of the window a
    Closed = 9,        // the window or box a closed, with the result b
};

// What a window's Closed event carries as its result: the message box button
// that closed it (MessageResult), or this for a settings window closed by its
// close box or Escape.
inline constexpr int kCancelled = 1;

struct Event {
    EventKind kind;
    int a = 0;
    int b = 0;
};

// Waits, while the page goes on running, until the pupil or the countdown
// does something.
Event nextEvent();

std::string text(int control);
void setText(int control, const std::string& utf8);
void setEnabled(int control, bool enabled);
void setVisible(int control, bool visible);
void setTextColour(int control, int r, int g, int b);
void setFocus(int control);
void setClientHeight(int height);
void setTimerPeriod(int milliseconds);
void announce(const std::string& utf8);
void showMainWindow();
void showEnd();

// Windows and boxes: each opening returns the window's number, which its
// Confirm and Closed events carry.
int openSettings();
std::string settingsField(int window, const char* name);
bool settingsChecked(int window, const char* name);
void setSettingsField(int window, const char* name, const std::string& utf8);
void setSettingsChecked(int window, const char* name, bool checked);
void focusSettingsField(int window, const char* name);
int openReport(const std::string& json);
int openMessageBox(const std::string& message, const std::string& title, bool question);
void closeWindow(int window);

// The presets in the page's address, as "name=value&…".
std::string addressQuery();
void showNotice(const std::string& utf8);

}  // namespace numbrio::page
