#pragma once
// How numbers become texts and texts become numbers, rounding and truncation.
// None of these fails on any input.
#include <cstdint>
#include <optional>
#include <string_view>

#include "rules/text.h"

namespace numbrio {

// Decimal digits, "-" in front of a negative value; 0 gives "0".
Text intToText(std::int32_t v);

// At most 13 significant digits: the 17-digit decimal expansion rounded to 13
// digits, positional for exponents -4 to 12, otherwise d.ddd…e±XXX with at
// least three exponent digits; trailing zeros and a bare point removed;
// either zero gives "0".
Text realToText(double x);

// Two reals count as equal when they differ by at most this; a value reaches
// a threshold t when value - t >= -kRealTolerance, and a difference is
// positive when it exceeds it.
inline constexpr double kRealTolerance = 1e-7;

// Full-width forms folded to ASCII, leading white space skipped, then the
// longest number prefix (sign, digits with one point, e/E/d/D exponent).
// No digits give 0; overflow gives an infinity of the prefix's sign.
double textToReal(std::string_view t);

// To `decimals` places after the point, or to tens, hundreds, … when it is
// negative (123.5 to -1 decimals gives 120); halves away from zero, after a
// 1e-12 nudge on the scaled magnitude.
double roundReal(double x, std::int32_t decimals);

// Toward zero through a 64-bit integer whose low 32 bits are kept; a NaN, an
// infinity or a magnitude of 2^63 or more gives 0.
std::int32_t truncToInt(double x);

// Integers read from text, one function for each way of meeting a number
// beyond 32 bits.

// The text-to-number rule, truncated and WRAPPED as truncToInt does it:
// 2147483648 gives -2147483648, 4294967297 gives 1, 2^63 and more give 0.
std::int32_t textToIntWrapping(std::string_view t);

// The text-to-number rule, truncated and CLAMPED to the 32-bit range:
// 4294967297 gives 2147483647, an infinity the nearer end.
std::int32_t textToIntClamping(std::string_view t);

// Leading white space, an optional "+" or "-" and ASCII digits, whatever
// follows ignored (no point, exponent or full-width digits); the value
// CLAMPED to the 32-bit range however many digits there are. No digits give 0.
std::int32_t digitsToIntClamping(std::string_view t);

// An optional "-" and ASCII digits, nothing else, within the 32-bit range;
// any other text, or a value outside the range, is REJECTED with nothing.
std::optional<std::int32_t> digitsToIntRejecting(std::string_view t);

}  // namespace numbrio
