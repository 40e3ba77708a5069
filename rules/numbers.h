#pragma once
// How numbers become texts and texts become numbers, rounding and truncation.
// None of these fails on any input.
#include <cstdint>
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

}  // namespace numbrio
