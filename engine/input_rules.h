#pragma once
// What the number boxes accept from the keyboard, and how the count box
// tidies its text when it loses the focus.
#include "rules/text.h"

namespace numbrio {

// A typed printable character is kept only when it is a digit or "-";
// control characters (Backspace and the like) always pass.
bool typedCharacterAccepted(char32_t c);

// The count box's text read as a 64-bit integer (leading white space, an
// optional sign, decimal digits up to the first other character), clamped to
// the 32-bit range and written in decimal; 0 gives the empty text.
Text normalisedCountText(std::string_view text);

}  // namespace numbrio
