#pragma once
// Texts are GBK bytes, exactly as the pupil sees them; an empty string stands
// for both the absent and the empty text.
#include <initializer_list>
#include <string>
#include <string_view>

namespace numbrio {

using Text = std::string;

// Byte-for-byte equality: no trimming, no case or width folding, no numeric reading.
bool textEquals(std::string_view a, std::string_view b);

// The parts one after the other, with nothing between them.
Text joinTexts(std::initializer_list<std::string_view> parts);

// Copies part to out, which has room for it, and returns the end of the copy.
// Texts here are a few bytes long: a plain loop copies them several times
// faster than a call to memcpy does in WebAssembly, and as fast natively.
inline char* putText(char* out, std::string_view part) {
    for (const char c : part) *out++ = c;
    return out;
}

}  // namespace numbrio
