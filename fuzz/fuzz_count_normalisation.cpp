// The count box's normalisation on arbitrary bytes. What it writes back must be
// empty or a plain 32-bit decimal that normalises to itself (so the box never
// rewrites its own output), and it must read what strtoll reads, clamped.
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "engine/input_rules.h"
#include "fuzz/check.h"

namespace {

using numbrio::fuzz::fail;

// "-"? then 1-9 and further digits, within the 32-bit range.
bool isCanonicalInt32(std::string_view s) {
    const bool negative = !s.empty() && s[0] == '-';
    const std::string_view digits = s.substr(negative ? 1 : 0);
    if (digits.empty() || digits.size() > 10 || digits[0] == '0') return false;
    for (const char c : digits)
        if (c < '0' || c > '9') return false;
    const long long value = std::stoll(std::string(s));
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string text = numbrio::normalisedCountText(input);

    if (!text.empty() && !isCanonicalInt32(text)) {
        fail("the result is empty or a canonical 32-bit decimal", input, text);
    }
    const std::string again = numbrio::normalisedCountText(text);
    if (again != text) fail("normalising the result keeps it", input, again, text);

    // strtoll skips the same white space in the C locale, takes one sign and
    // saturates past 64 bits; a NUL byte ends its text as it ends the digits.
    const std::string terminated(input);
    errno = 0;
    const long long wide = std::strtoll(terminated.c_str(), nullptr, 10);
    const long long clamped =
        std::min<long long>(std::max<long long>(wide, std::numeric_limits<std::int32_t>::min()),
                            std::numeric_limits<std::int32_t>::max());
    const std::string expected = clamped == 0 ? std::string() : std::to_string(clamped);
    if (text != expected)
        fail("the text reads as strtoll reads it, clamped", input, text, expected);
    return 0;
}
