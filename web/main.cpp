// Numbrio in a web browser: the engine over the page's in-page windows.
#include "web/web_window.h"

int main() {
    // Lives for the whole visit: the page keeps it after the pupil ends.
    static numbrio::WebMainWindow window;
    window.run();
    return 0;
}

#include <emscripten.h>

#include "engine/input_rules.h"

// The page filters what the pupil types into the number boxes by the
// engine's own rule, one character at a time.
extern "C" EMSCRIPTEN_KEEPALIVE int numbrio_typed_accepted(int character) {
    return numbrio::typedCharacterAccepted(static_cast<char32_t>(character)) ? 1 : 0;
}
