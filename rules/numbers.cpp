#include "rules/numbers.h"

// Doubles are read with fast_float and written with fmt (header-only): the
// standard from_chars and to_chars for double are missing from libc++ and
// from Emscripten's library, and these give the same bytes everywhere.
#include <fast_float/fast_float.h>
#include <fmt/compile.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <string>

namespace numbrio {

Text intToText(std::int32_t v) {
    std::array<char, 16> buf{};
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    (void)ec;  // 16 bytes hold every 32-bit value
    return Text(buf.data(), end);
}

namespace {

constexpr int kDigits = 13;
constexpr int kExpansionDigits = 17;

// The magnitude's decimal expansion rounded to 17 significant digits, with the
// decimal exponent of its first digit; or 17 digits that round to the same
// 13 digits.
struct Expansion {
    std::array<char, kExpansionDigits> digits;
    int exponent;
};

// A whole magnitude below 2^53 has at most 16 digits and they are exact, so
// the integer's own digits are its expansion; that is every answer a drill
// builds from sensible operands.
bool expandWhole(double magnitude, Expansion& out) {
    if (!(magnitude < 0x1p53)) return false;
    const auto whole = static_cast<std::uint64_t>(magnitude);
    if (static_cast<double>(whole) != magnitude) return false;
    const auto [end, ec] =
        std::to_chars(out.digits.data(), out.digits.data() + out.digits.size(), whole);
    (void)ec;  // 17 bytes hold every integer below 2^53
    const auto used = end - out.digits.data();
    std::fill(end, out.digits.data() + out.digits.size(), '0');
    out.exponent = static_cast<int>(used) - 1;
    return true;
}

// The shortest digits that read back as a normal magnitude lie within half a
// unit in the last place of it, and its 17-digit expansion within half a unit
// of the 17th digit: together at most 12 units of the 17th digit apart. Both
// therefore round to the same 13 digits unless the shortest digits' 14th to
// 17th lie that close to the half-way 5000; only then, and for subnormal
// magnitudes with their wider units, is the far slower exact expansion needed.
constexpr int kRoundingMargin = 30;

bool expandShortest(double magnitude, Expansion& out) {
    if (magnitude < std::numeric_limits<double>::min()) return false;
    // fmt's shortest form: "123.45", "0.00012345" or "1.2345e+20".
    std::array<char, 40> buf;
    const char* const end = fmt::format_to(buf.data(), FMT_COMPILE("{}"), magnitude);
    int used = 0;
    int point = 0;  // significant digits before the point, negative for leading zeros after it
    bool seenPoint = false;
    const char* p = buf.data();
    for (; p < end && *p != 'e'; ++p) {
        if (*p == '.') {
            seenPoint = true;
        } else if (used == 0 && *p == '0') {
            if (seenPoint) --point;
        } else {
            if (!seenPoint) ++point;
            if (used == kExpansionDigits) return false;  // whole digits past the 17th
            out.digits[static_cast<std::size_t>(used++)] = *p;
        }
    }
    int written = 0;
    if (p < end) {
        const bool negative = p[1] == '-';
        for (p += 2; p < end; ++p) written = written * 10 + (*p - '0');
        if (negative) written = -written;
    }
    std::fill(out.digits.data() + used, out.digits.data() + out.digits.size(), '0');
    out.exponent = point + written - 1;
    int tail = 0;
    for (int k = kDigits; k < kExpansionDigits; ++k)
        tail = tail * 10 + (out.digits[static_cast<std::size_t>(k)] - '0');
    return std::abs(tail - 5000) > kRoundingMargin;
}

Expansion expand(double magnitude) {
    Expansion out;
    if (expandWhole(magnitude, out) || expandShortest(magnitude, out)) return out;
    // d.dddddddddddddddde±XX, correctly rounded
    std::array<char, 40> buf;
    const char* const end = fmt::format_to(buf.data(), FMT_COMPILE("{:.16e}"), magnitude);
    out.digits[0] = buf[0];
    std::copy(buf.data() + 2, buf.data() + 1 + kExpansionDigits, out.digits.data() + 1);
    int exponent = 0;
    for (const char* p = buf.data() + kExpansionDigits + 3; p < end; ++p)
        exponent = exponent * 10 + (*p - '0');
    out.exponent = buf[kExpansionDigits + 2] == '-' ? -exponent : exponent;
    return out;
}

}  // namespace

Text realToText(double x) {
    if (x == 0) return "0";
    if (std::isnan(x)) return "nan";
    if (std::isinf(x)) return x < 0 ? "-inf" : "inf";

    Expansion e = expand(std::fabs(x));
    std::array<char, kExpansionDigits>& digits = e.digits;
    int exponent = e.exponent;

    // Round the 17-digit string, not the value, to 13 digits.
    if (digits[kDigits] >= '5') {
        int i = kDigits - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits[0] = '1';
            ++exponent;
        }
    }
    int used = kDigits;
    while (used > 1 && digits[used - 1] == '0') --used;

    // At most "-0.000" and 13 digits, or "-d." 12 digits and "e+308".
    std::array<char, 32> buf;
    char* out = buf.data();
    if (x < 0) *out++ = '-';
    if (exponent < -4 || exponent >= kDigits) {
        *out++ = digits[0];
        if (used > 1) {
            *out++ = '.';
            out = std::copy(digits.data() + 1, digits.data() + used, out);
        }
        *out++ = 'e';
        *out++ = exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        *out++ = static_cast<char>('0' + magnitude / 100);
        *out++ = static_cast<char>('0' + magnitude / 10 % 10);
        *out++ = static_cast<char>('0' + magnitude % 10);
    } else if (exponent < 0) {
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, -exponent - 1, '0');
        out = std::copy(digits.data(), digits.data() + used, out);
    } else {
        const int whole = exponent + 1;
        if (used <= whole) {
            out = std::copy(digits.data(), digits.data() + used, out);
            out = std::fill_n(out, whole - used, '0');
        } else {
            out = std::copy(digits.data(), digits.data() + whole, out);
            *out++ = '.';
            out = std::copy(digits.data() + whole, digits.data() + used, out);
        }
    }
    return Text(buf.data(), out);
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The text with the full-width forms and the ideographic space written as
// ASCII. Every other two-byte character becomes the one byte 0x80, which no
// number takes, and a lead byte with nothing after it ends the text.
std::string foldToAscii(std::string_view t) {
    std::string out;
    out.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        const auto lead = static_cast<unsigned char>(t[i]);
        if (lead < 0x80) {
            out += t[i];
            continue;
        }
        if (i + 1 == t.size()) break;
        const auto trail = static_cast<unsigned char>(t[++i]);
        if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) {
            out += static_cast<char>(trail - 0x80);
        } else if (lead == 0xA1 && trail == 0xA1) {
            out += ' ';
        } else {
            out += '\x80';
        }
    }
    return out;
}

// The number at the front of an ASCII text: white space, one sign, digits with
// at most one point, then an exponent letter (e, E, d or D) with an optional
// sign and at least one digit. That is fast_float's own grammar but for the
// "+" it does not take, the "inf" and "nan" it does take, and the "d"
// exponent, which is respelled "e" for it. A value past the double's range
// comes back from it as an infinity or a zero of the number's sign.
double readNumber(std::string_view s) {
    const char* p = s.data();
    const char* const end = p + s.size();
    const auto at = [end](const char* q) { return q < end ? *q : '\0'; };
    while (isSpace(at(p))) ++p;
    if (at(p) == '+') {
        ++p;
        if (at(p) == '-') return 0;
    }
    const char* const mantissa = at(p) == '-' ? p + 1 : p;
    if (!isDigit(at(mantissa)) && !(at(mantissa) == '.' && isDigit(at(mantissa + 1)))) return 0;

    double value = 0;
    const char* const stop = fast_float::from_chars(p, end, value).ptr;
    if (at(stop) == 'd' || at(stop) == 'D') {
        const char* digit = stop + 1;
        if (at(digit) == '+' || at(digit) == '-') ++digit;
        if (isDigit(at(digit))) {
            std::string respelled(p, end);
            respelled[static_cast<std::size_t>(stop - p)] = 'e';
            fast_float::from_chars(respelled.data(), respelled.data() + respelled.size(), value);
        }
    }
    return value;
}

}  // namespace

double textToReal(std::string_view t) {
    // Texts without a two-byte character, nearly all of them, are read where
    // they lie: folding a copy of every text instead took more than twice
    // from_chars' time (docs/performance.md).
    const bool ascii = std::none_of(t.begin(), t.end(),
                                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    return ascii ? readNumber(t) : readNumber(foldToAscii(t));
}

namespace {

double powerOfTen(std::int64_t n) {
    static constexpr std::array<double, 23> exact = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (n < static_cast<std::int64_t>(exact.size())) return exact[static_cast<std::size_t>(n)];
    return std::pow(10.0, static_cast<double>(n));
}

// Whole part of y + 1e-12, plus one when the fraction reaches a half.
double roundNudged(double y) {
    double whole = 0;
    const double fraction = std::modf(y + 1e-12, &whole);
    return fraction >= 0.5 ? whole + 1 : whole;
}

}  // namespace

double roundReal(double x, std::int32_t decimals) {
    // Zero, infinities and NaN have no digits to round.
    if (x == 0 || !std::isfinite(x)) return x;
    const double m = std::fabs(x);
    if (decimals < 0) {
        // To tens, hundreds, …: the magnitude is scaled down, rounded and
        // scaled back up.
        const double p = powerOfTen(-static_cast<std::int64_t>(decimals));
        // A step wider than any finite double rounds every finite value to 0.
        if (std::isinf(p)) return std::copysign(0.0, x);
        const double rounded = roundNudged(m / p) * p;
        // Rounded up past the double's range, the value is kept as it is.
        return std::isinf(rounded) ? x : std::copysign(rounded, x);
    }
    const double p = powerOfTen(decimals);
    const double y = m * p;
    // Past the double's range the value has no digits to round away.
    if (std::isinf(y)) return x;
    return std::copysign(roundNudged(y) / p, x);
}

std::int32_t truncToInt(double x) {
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (!std::isfinite(x) || std::fabs(x) >= kLimit) return 0;
    const auto wide = static_cast<std::int64_t>(x);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(wide));
}

std::int32_t textToIntWrapping(std::string_view t) { return truncToInt(textToReal(t)); }

std::int32_t textToIntClamping(std::string_view t) {
    using Limits = std::numeric_limits<std::int32_t>;
    const double value = std::trunc(textToReal(t));
    if (std::isnan(value)) return 0;
    if (value <= Limits::min()) return Limits::min();
    if (value >= Limits::max()) return Limits::max();
    return static_cast<std::int32_t>(value);
}

std::int32_t digitsToIntClamping(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || (t[i] >= '\t' && t[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    // Digits beyond any 32-bit value only saturate further, so the magnitude
    // is capped rather than left to overflow, whatever the number of digits.
    constexpr std::int64_t cap = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
        magnitude = std::min(cap, magnitude * 10 + (t[i] - '0'));
    }
    return static_cast<std::int32_t>(negative ? -magnitude : std::min(magnitude, cap - 1));
}

std::optional<std::int32_t> digitsToIntRejecting(std::string_view t) {
    if (t.empty()) return std::nullopt;
    std::int32_t value = 0;
    const char* end = t.data() + t.size();
    const auto [stop, error] = std::from_chars(t.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace numbrio
