#include "rules/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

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
// decimal exponent of its first digit.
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

Expansion expand(double magnitude) {
    Expansion out;
    if (expandWhole(magnitude, out)) return out;
    // d.dddddddddddddddde±X
    std::array<char, 40> buf;
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude,
                                         std::chars_format::scientific, kExpansionDigits - 1);
    (void)ec;  // 40 bytes hold every double in this form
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

// Reads a GBK text one character at a time with the full-width forms folded
// to ASCII. A two-byte character that does not fold reads as 0x80, which
// stops every number, and a lead byte with nothing after it reads as the end.
class FoldedReader {
  public:
    explicit FoldedReader(std::string_view text) : text_(text) {}

    // The folded character at the current position, or -1 at the end.
    int peek() const {
        if (pos_ >= text_.size()) return -1;
        const auto lead = static_cast<unsigned char>(text_[pos_]);
        if (lead < 0x80) return lead;
        if (pos_ + 1 >= text_.size()) return -1;
        const auto trail = static_cast<unsigned char>(text_[pos_ + 1]);
        if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) return trail - 0x80;
        if (lead == 0xA1) {
            if (trail == 0xA1) return ' ';
            if (trail == 0xAB) return '~';
            if (trail == 0xEE || trail == 0xEF) return '*';
        }
        return 0x80;
    }

    void next() {
        if (pos_ < text_.size()) {
            pos_ += static_cast<unsigned char>(text_[pos_]) < 0x80 ? 1 : 2;
        }
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

bool isDigit(int c) { return c >= '0' && c <= '9'; }

// The number at the front of the text in from_chars' dialect: no leading
// "+", "e" for every exponent letter. Short numbers stay in the inline
// buffer; only an unusually long one goes to the heap.
class NumberText {
  public:
    void push(char c) {
        if (size_ < inline_.size()) {
            inline_[size_++] = c;
            return;
        }
        if (heap_.empty()) heap_.assign(inline_.data(), size_);
        heap_ += c;
        ++size_;
    }
    void truncate(std::size_t size) {
        size_ = size;
        if (!heap_.empty()) heap_.resize(size);
    }
    std::size_t size() const { return size_; }
    const char* data() const { return heap_.empty() ? inline_.data() : heap_.data(); }

  private:
    std::array<char, 64> inline_{};
    std::string heap_;
    std::size_t size_ = 0;
};

constexpr long long kExponentCap = 1'000'000'000;

// The number at the front of a text that is ASCII up to the number's end,
// read in place: from_chars takes the same shape of number once a "+" is
// skipped. Gives nothing when the text needs the full rule: a two-byte
// character that might fold into the number, a "d" exponent letter, or a
// value out of range.
std::optional<double> readAsciiNumber(std::string_view t) {
    const char* p = t.data();
    const char* const end = p + t.size();
    const auto at = [end](const char* q) { return q < end ? static_cast<unsigned char>(*q) : 0; };
    while (at(p) == ' ' || (at(p) >= 0x09 && at(p) <= 0x0D)) ++p;
    const bool plus = at(p) == '+';
    if (plus) ++p;
    // from_chars would also read "inf" and "nan"; here a number starts with
    // a digit or a point after its one sign.
    const char* first = !plus && at(p) == '-' ? p + 1 : p;
    if (at(first) == '.') ++first;
    if (!isDigit(at(first))) {
        if (at(first) >= 0x80) return std::nullopt;
        return 0.0;
    }
    double value = 0;
    const auto [stop, ec] = std::from_chars(p, end, value);
    if (ec != std::errc()) return std::nullopt;
    // A character that from_chars does not take may still continue the number
    // once folded, or as a "d" exponent.
    const char* after = stop;
    if (at(after) == 'e' || at(after) == 'E') {
        ++after;
        if (at(after) == '+' || at(after) == '-') ++after;
    }
    if (at(after) >= 0x80 || at(stop) == 'd' || at(stop) == 'D') return std::nullopt;
    return value;
}

// The whole rule, character by character with the full-width forms folded.
double readFoldedNumber(std::string_view t) {
    FoldedReader in(t);
    while (in.peek() == ' ' || (in.peek() >= 0x09 && in.peek() <= 0x0D)) in.next();

    NumberText number;
    bool negative = false;
    if (in.peek() == '+' || in.peek() == '-') {
        negative = in.peek() == '-';
        if (negative) number.push('-');
        in.next();
    }

    // Decimal exponent of the first significant digit, apart from the written
    // exponent; decides between infinity and zero when the value is out of range.
    long long leadExponent = 0;
    bool significant = false;
    bool seenPoint = false;
    bool anyDigit = false;
    while (true) {
        const int c = in.peek();
        if (isDigit(c)) {
            anyDigit = true;
            if (c != '0' && !significant) significant = true;
            if (significant && !seenPoint) {
                if (leadExponent < kExponentCap) ++leadExponent;
            } else if (!significant && seenPoint) {
                if (leadExponent > -kExponentCap) --leadExponent;
            }
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
        number.push(static_cast<char>(c));
        in.next();
    }
    if (!anyDigit) return 0;

    long long writtenExponent = 0;
    const int letter = in.peek();
    if (letter == 'e' || letter == 'E' || letter == 'd' || letter == 'D') {
        const std::size_t mantissaSize = number.size();
        number.push('e');
        in.next();
        bool negativeExponent = false;
        if (in.peek() == '+' || in.peek() == '-') {
            negativeExponent = in.peek() == '-';
            number.push(static_cast<char>(in.peek()));
            in.next();
        }
        bool exponentDigit = false;
        while (isDigit(in.peek())) {
            exponentDigit = true;
            if (writtenExponent < kExponentCap)
                writtenExponent = writtenExponent * 10 + (in.peek() - '0');
            number.push(static_cast<char>(in.peek()));
            in.next();
        }
        if (negativeExponent) writtenExponent = -writtenExponent;
        // A letter without a complete exponent is not part of the number.
        if (!exponentDigit) {
            number.truncate(mantissaSize);
            writtenExponent = 0;
        }
    }

    double value = 0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        const bool huge = significant && leadExponent + writtenExponent > 0;
        value = huge ? std::numeric_limits<double>::infinity() : 0.0;
        if (negative) value = -value;
    }
    return value;
}

}  // namespace

double textToReal(std::string_view t) {
    if (const std::optional<double> value = readAsciiNumber(t)) return *value;
    return readFoldedNumber(t);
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
    if (x == 0) return x;
    const double m = std::fabs(x);
    double magnitude;
    if (decimals > 0) {
        const double p = powerOfTen(decimals);
        const double y = m * p;
        // Past the double's range the value has no digits to round away.
        if (std::isinf(y) && !std::isinf(m)) return x;
        magnitude = roundNudged(y) / p;
    } else if (decimals == 0) {
        magnitude = roundNudged(m);
    } else {
        const double p = powerOfTen(-static_cast<std::int64_t>(decimals));
        // A step wider than any finite double rounds every finite value to 0.
        if (std::isinf(p)) return std::isinf(m) ? x : std::copysign(0.0, x);
        magnitude = roundNudged(m / p) * p;
    }
    return std::copysign(magnitude, x);
}

std::int32_t truncToInt(double x) {
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (!std::isfinite(x) || std::fabs(x) >= kLimit) return 0;
    const auto wide = static_cast<std::int64_t>(x);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(wide));
}

}  // namespace numbrio
