/*
 * Carries each numbrio::page call across to the page's script through EM_JS bridges. Texts go out
 * as pointers to NUL-terminated UTF-8 that the script reads with UTF8ToString. Texts come back in
 * buffers the script allocates with _malloc, which adopt copies into a std::string and then frees.
 * Events come back as three ints that the script writes straight into a C++ array before it wakes
 * the suspended stack.
 */
#include "web/page.h"

#include <emscripten.h>

#include <cstdlib>

// Every function below calls the page's script (page.js), which keeps the
// in-page windows. Only nextEvent waits: it suspends the C++ stack through
// Asyncify until the page has an event, so that a message box can wait for
// the pupil inside an engine operation while the countdown goes on.

// clang-format off
EM_JS(void, numbrio_next_event, (int* out), {
    return Asyncify.handleSleep(function(wakeUp) {
        // The page hands over one event per call; out is a byte address, so out >> 2 is its index
        // in HEAP32, and the kind, a and b land in three consecutive ints.
        NumbrioPage.nextEvent(function(event) {
            HEAP32[out >> 2] = event.kind;
            // The | 0 turns a missing a or b into 0, so an event without that field leaves it 0.
            HEAP32[(out >> 2) + 1] = event.a | 0;
            HEAP32[(out >> 2) + 2] = event.b | 0;
            // Waking only after all three writes means the fields are filled when
            // numbrio_next_event returns to C++.
            wakeUp();
        });
    });
});
// The buffer holds the UTF-8 bytes plus the terminator, which lengthBytesUTF8 does not count; the
// caller owns it and must free it, as text does through adopt.
EM_JS(char*, numbrio_text, (int control), {
    var s = NumbrioPage.text(control); var n = lengthBytesUTF8(s) + 1; var p = _malloc(n); stringToUTF8(s, p, n); return p;
});
EM_JS(void, numbrio_set_text, (int control, const char* text), {
    NumbrioPage.setText(control, UTF8ToString(text));
});
EM_JS(void, numbrio_set_enabled, (int control, bool enabled), {
    NumbrioPage.setEnabled(control, enabled);
});
EM_JS(void, numbrio_set_visible, (int control, bool visible), {
    NumbrioPage.setVisible(control, visible);
});
EM_JS(void, numbrio_set_colour, (int control, int r, int g, int b), {
    NumbrioPage.setTextColour(control, r, g, b);
});
EM_JS(void, numbrio_set_focus, (int control), { NumbrioPage.setFocus(control); });
EM_JS(void, numbrio_set_client_height, (int height), { NumbrioPage.setClientHeight(height); });
EM_JS(void, numbrio_set_timer, (int milliseconds), { NumbrioPage.setTimerPeriod(milliseconds); });
EM_JS(void, numbrio_announce, (const char* text), { NumbrioPage.announce(UTF8ToString(text)); });
EM_JS(void, numbrio_show_main, (), { NumbrioPage.showMainWindow(); });
EM_JS(void, numbrio_show_end, (), { NumbrioPage.showEnd(); });
EM_JS(int, numbrio_open_settings, (), { return NumbrioPage.openSettings(); });
EM_JS(char*, numbrio_settings_field, (int window, const char* name), {
    var s = NumbrioPage.settingsField(window, UTF8ToString(name)); var n = lengthBytesUTF8(s) + 1; var p = _malloc(n); stringToUTF8(s, p, n); return p;
});
EM_JS(bool, numbrio_settings_checked, (int window, const char* name), {
    return NumbrioPage.settingsChecked(window, UTF8ToString(name));
});
EM_JS(void, numbrio_set_settings_field, (int window, const char* name, const char* text), {
    NumbrioPage.setSettingsField(window, UTF8ToString(name), UTF8ToString(text));
});
EM_JS(void, numbrio_set_settings_checked, (int window, const char* name, bool checked), {
    NumbrioPage.setSettingsChecked(window, UTF8ToString(name), checked);
});
EM_JS(void, numbrio_focus_settings_field, (int window, const char* name), {
    NumbrioPage.focusSettingsField(window, UTF8ToString(name));
});
EM_JS(int, numbrio_open_report, (const char* json), {
    return NumbrioPage.openReport(JSON.parse(UTF8ToString(json)));
});
EM_JS(int, numbrio_open_message_box, (const char* message, const char* title, bool question), {
    return NumbrioPage.openMessageBox(UTF8ToString(message), UTF8ToString(title), question);
});
EM_JS(void, numbrio_close_window, (int window), { NumbrioPage.closeWindow(window); });
// location.search without its leading question mark; an address with no query gives an empty
// string.
EM_JS(char*, numbrio_address_query, (), { var s = location.search.slice(1); var n = lengthBytesUTF8(s) + 1; var p = _malloc(n); stringToUTF8(s, p, n); return p; });
EM_JS(void, numbrio_show_notice, (const char* text), { NumbrioPage.showNotice(UTF8ToString(text)); });
// clang-format on

namespace numbrio::page {
namespace {

// Takes over a string that the page allocated with malloc.
std::string adopt(char* text) {
    // A null pointer gives an empty string; std::free on null does nothing, so either way the
    // buffer is released exactly once.
    std::string copy = text != nullptr ? text : "";
    std::free(text);
    return copy;
}

}  // namespace

Event nextEvent() {
    // Zeroed, then filled by the script in the order kind, a, b.
    int fields[3] = {};
    numbrio_next_event(fields);
    // The page's kind number becomes the EventKind with the same value.
    return {static_cast<EventKind>(fields[0]), fields[1], fields[2]};
}

std::string text(int control) { return adopt(numbrio_text(control)); }
// The pointer stays valid for the whole call, and the script copies the text out with UTF8ToString
// before returning.
void setText(int control, const std::string& utf8) { numbrio_set_text(control, utf8.c_str()); }
void setEnabled(int control, bool enabled) { numbrio_set_enabled(control, enabled); }
void setVisible(int control, bool visible) { numbrio_set_visible(control, visible); }
void setTextColour(int control, int r, int g, int b) { numbrio_set_colour(control, r, g, b); }
void setFocus(int control) { numbrio_set_focus(control); }
void setClientHeight(int height) { numbrio_set_client_height(height); }
void setTimerPeriod(int milliseconds) { numbrio_set_timer(milliseconds); }
void announce(const std::string& utf8) { numbrio_announce(utf8.c_str()); }
void showMainWindow() { numbrio_show_main(); }
void showEnd() { numbrio_show_end(); }

int openSettings() { return numbrio_open_settings(); }
// The field's text comes back in a malloc'd buffer, which adopt takes over.
std::string settingsField(int window, const char* name) {
    return adopt(numbrio_settings_field(window, name));
}
bool settingsChecked(int window, const char* name) {
    return numbrio_settings_checked(window, name);
}
void setSettingsField(int window, const char* name, const std::string& utf8) {
    numbrio_set_settings_field(window, name, utf8.c_str());
}
void setSettingsChecked(int window, const char* name, bool checked) {
    numbrio_set_settings_checked(window, name, checked);
}
void focusSettingsField(int window, const char* name) {
    numbrio_focus_settings_field(window, name);
}
// The script parses the JSON text and opens the report from the resulting object.
int openReport(const std::string& json) { return numbrio_open_report(json.c_str()); }
// question chooses the box's buttons on the page's side; the button pressed arrives later, in the
// box's Closed event.
int openMessageBox(const std::string& message, const std::string& title, bool question) {
    return numbrio_open_message_box(message.c_str(), title.c_str(), question);
}
void closeWindow(int window) { numbrio_close_window(window); }
std::string addressQuery() { return adopt(numbrio_address_query()); }
void showNotice(const std::string& utf8) { numbrio_show_notice(utf8.c_str()); }

}  // namespace numbrio::page
