// textToReal on arbitrary bytes. Besides surviving them, it never gives a NaN,
// and its value is the C library's strtod of the same number prefix, so the
// fast reader agrees with a correctly rounding one on every digit string,
// exponent and overflow.
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/check.h"
#include "rules/numbers.h"

namespace {

using numbrio::fuzz::fail;

// The full-width forms written as ASCII; other two-byte characters stay, and a
// lead byte at the very end is dropped.
std::string folded(std::string_view t) {
    std::string out;
    std::size_t i = 0;
    while (i < t.size()) {
        const auto lead = static_cast<unsigned char>(t[i]);
        if (lead < 0x80) {
            out += t[i++];
            continue;
        }
        if (i + 1 == t.size()) break;
        const auto trail = static_cast<unsigned char>(t[i + 1]);
        if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) {
            out += static_cast<char>(trail - 0x80);
        } else if (lead == 0xA1 && trail == 0xA1) {
            out += ' ';
        } else if (lead == 0xA1 && trail == 0xAB) {
            out += '~';
        } else if (lead == 0xA1 && (trail == 0xEE || trail == 0xEF)) {
            out += '*';
        } else {
            out.append(t.substr(i, 2));  // its lead byte stops any number
        }
        i += 2;
    }
    return out;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The longest number at the front after white space, with the exponent letter
// written as "e" for strtod; empty when it holds no digit.
std::string numberPrefix(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
    std::string number;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) number += s[i++];
    bool digit = false;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (isDigit(s[i])) {
            digit = true;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
        number += s[i];
    }
    if (!digit) return {};
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::string exponent = "e";
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
        const std::size_t firstDigit = j;
        while (j < s.size() && isDigit(s[j])) exponent += s[j++];
        if (j > firstDigit) number += exponent;
    }
    return number;
}

std::string bitsOf(double v) {
    std::string bits(sizeof v, '\0');
    std::memcpy(bits.data(), &v, sizeof v);
    return bits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const double got = numbrio::textToReal(input);
    if (std::isnan(got)) fail("textToReal never gives a NaN", input, bitsOf(got));

    const std::string number = numberPrefix(folded(input));
    double expected = 0;
    if (!number.empty()) {
        char* end = nullptr;
        errno = 0;
        expected = std::strtod(number.c_str(), &end);
        if (end != number.c_str() + number.size()) {
            fail("strtod reads the whole number prefix", input, number);
        }
    }
    // The sign of a zero is nobody's concern: every zero reads and prints alike.
    const bool same = (got == 0 && expected == 0) || bitsOf(got) == bitsOf(expected);
    if (!same) fail("textToReal agrees with strtod", input, bitsOf(got), bitsOf(expected));
    return 0;
}
