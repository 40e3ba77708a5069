/*
 * Filters typed characters for the number boxes and rewrites the count box's text as a clamped
 * decimal integer.
 */
#include "engine/input_rules.h"

#include <cstdint>

#include "rules/numbers.h"

namespace numbrio {

bool typedCharacterAccepted(char32_t c) {
    // C0 codes, DEL and C1 codes count as control characters.
    const bool control = c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0);
    return control || (c >= U'0' && c <= U'9') || c == U'-';
}

Text normalisedCountText(std::string_view text) {
    const std::int32_t value = digitsToIntClamping(text);
    if (value == 0) return {};
    return intToText(value);
}

}  // namespace numbrio
