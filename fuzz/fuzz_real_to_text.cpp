// realToText on every bit pattern of a double. A finite value must come out in
// one of the two forms the answer comparison relies on, with the digits of its
// 17-digit expansion rounded to 13, and reading the text back must print the
// same text again.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/check.h"
#include "rules/numbers.h"

namespace {

using numbrio::fuzz::fail;

constexpr int kDigits = 13;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Significant digits without trailing zeros, and the decimal exponent of the first.
struct Decimal {
    std::string digits;
    int exponent = 0;
    bool operator==(const Decimal&) const = default;
};

// Reads the body of realToText's output (sign already removed). Returns false
// when the text is in neither form or breaks a rule of the form it is in.
bool parseBody(std::string_view s, Decimal& d) {
    std::size_t i = 0;
    while (i < s.size() && isDigit(s[i])) ++i;
    const std::string_view whole = s.substr(0, i);
    std::string_view fraction;
    if (i < s.size() && s[i] == '.') {
        const std::size_t start = ++i;
        while (i < s.size() && isDigit(s[i])) ++i;
        fraction = s.substr(start, i - start);
        if (fraction.empty() || fraction.back() == '0') return false;  // trailing "." or zero
    }
    if (whole.empty()) return false;

    if (i == s.size()) {  // positional
        if (whole.size() > 1 && whole[0] == '0') return false;
        if (whole == "0") {
            const std::size_t zeros = fraction.find_first_not_of('0');
            if (zeros == std::string_view::npos) return false;  // zero is written "0" only
            d.digits = fraction.substr(zeros);
            d.exponent = -static_cast<int>(zeros) - 1;
        } else {
            d.digits = std::string(whole) + std::string(fraction);
            d.exponent = static_cast<int>(whole.size()) - 1;
        }
        if (d.exponent < -4 || d.exponent >= kDigits) return false;
    } else {  // d[.ddd]e±XXX
        if (whole.size() != 1 || whole[0] == '0') return false;
        if (s[i++] != 'e' || i == s.size() || (s[i] != '+' && s[i] != '-')) return false;
        const bool negative = s[i++] == '-';
        const std::string_view exponent = s.substr(i);
        if (exponent.size() < 3 ||
            exponent.find_first_not_of("0123456789") != std::string_view::npos)
            return false;
        if (exponent.size() > 3 && exponent[0] == '0') return false;  // padded beyond three
        if (exponent.size() > 4) return false;
        d.exponent = std::stoi(std::string(exponent)) * (negative ? -1 : 1);
        if (d.exponent >= -4 && d.exponent < kDigits) return false;
        d.digits = std::string(whole) + std::string(fraction);
    }
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d.digits.size() <= static_cast<std::size_t>(kDigits);
}

// What the text should say, from the C library's exact 17-digit expansion.
Decimal expectedDecimal(double magnitude) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.16e", magnitude);  // d.dddddddddddddddde±X
    std::string digits;
    digits += buf[0];
    digits.append(buf + 2, 16);
    Decimal d;
    d.exponent = std::atoi(buf + 19);
    // Halves away from zero on the digit string, not on the value.
    digits.resize(kDigits + 1);
    const bool up = digits.back() >= '5';
    digits.pop_back();
    if (up) {
        int k = kDigits - 1;
        while (k >= 0 && digits[k] == '9') digits[k--] = '0';
        if (k >= 0) {
            ++digits[k];
        } else {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++d.exponent;
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    d.digits = digits;
    return d;
}

std::string describe(const Decimal& d) { return d.digits + " e" + std::to_string(d.exponent); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Every input is a value: short ones are padded with zero bytes, so that
    // no run is wasted on a length the fuzzer happened to pick.
    unsigned char bytes[sizeof(double)] = {};
    if (size > 0) std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    double x;
    std::memcpy(&x, bytes, sizeof x);
    const std::string_view input(reinterpret_cast<const char*>(bytes), sizeof bytes);
    const std::string text = numbrio::realToText(x);
    if (!std::isfinite(x)) return 0;  // no path of the program prints one

    if (x == 0) {
        if (text != "0") fail("either zero prints as 0", input, text);
        return 0;
    }
    const bool negative = !text.empty() && text[0] == '-';
    if (negative != (x < 0)) fail("a minus sign exactly for negative values", input, text);

    Decimal got;
    if (!parseBody(std::string_view(text).substr(negative ? 1 : 0), got)) {
        fail("the text is in the positional or the exponent form", input, text);
    }
    const Decimal expected = expectedDecimal(std::fabs(x));
    if (!(got == expected)) {
        fail("the digits are the 17-digit expansion rounded to 13", input, text,
             describe(expected));
    }

    const std::string again = numbrio::realToText(numbrio::textToReal(text));
    if (again != text) fail("reading the text back prints it again", input, again, text);
    return 0;
}
