#include "engine/input_rules.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "rules/numbers.h"

namespace numbrio {

bool typedCharacterAccepted(char32_t c) {
    const bool control = c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0);
    return control || (c >= U'0' && c <= U'9') || c == U'-';
}

Text normalisedCountText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Digits beyond any 32-bit value only saturate further, so the magnitude
    // is capped rather than left to overflow, whatever the number of digits.
    constexpr std::int64_t cap = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = std::min(cap, magnitude * 10 + (text[i] - '0'));
    }
    const std::int64_t value = negative ? -magnitude : std::min(magnitude, cap - 1);
    if (value == 0) return {};
    return intToText(static_cast<std::int32_t>(value));
}

}  // namespace numbrio
