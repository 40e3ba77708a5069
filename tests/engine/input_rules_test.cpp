/*
 * Pins two input rules: which typed characters are accepted, and how count text is read into a
 * normalised integer text. A zero or unreadable count becomes empty, and values out of range are
 * clamped to the 32-bit limits.
 */
#include "engine/input_rules.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace numbrio::testing {
namespace {

// Among printable characters only ASCII digits and the ASCII minus pass, while backspace, tab,
// escape and delete pass as control keys; full-width and CJK look-alikes are refused.
TEST(TypedCharacterAccepted, DigitsMinusAndControlKeysOnly) {
    const struct {
        char32_t c;
        bool accepted;
    } cases[] = {
        {U'0', true},   {U'5', true},   {U'9', true},    {U'-', true},
        {U'\b', true},  {U'\t', true},  {0x1B, true},    {0x7F, true},  // control keys
        {U'+', false},  {U'.', false},  {U' ', false},   {U'a', false},
        {U'e', false},  {U'/', false},  {U':', false},   {U'０', false},  // full-width zero
        {U'－', false}, {U'一', false}, {0x3000, false},                  // ideographic space
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("U+" + std::to_string(static_cast<unsigned>(c.c)));
        EXPECT_EQ(typedCharacterAccepted(c.c), c.accepted);
    }
}

struct CountTextCase {
    const char* name;
    std::string text;
    const char* normalised;
};

// Rows print as their names in failure messages.
void PrintTo(const CountTextCase& c, std::ostream* os) { *os << c.name; }

class NormalisedCountText : public ::testing::TestWithParam<CountTextCase> {};

// Leading white space is skipped, an optional sign must touch the digits, reading stops at the
// first non-digit, leading zeros drop, and a zero value gives empty text.
TEST_P(NormalisedCountText, ReadsA64BitIntegerClampedTo32Bits) {
    EXPECT_EQ(normalisedCountText(GetParam().text), GetParam().normalised);
}

// Values past the 32-bit range clamp even beyond 64 bits: thirty 9s still give 2147483647, and
// their negative gives -2147483648.
const CountTextCase kCountTexts[] = {
    {"Plain", "12", "12"},
    {"LeadingZeros", "007", "7"},
    {"Zero", "0", ""},
    {"NegativeZero", "-0", ""},
    {"LoneMinus", "-", ""},
    {"Empty", "", ""},
    {"NoDigits", "abc", ""},
    {"WhiteSpaceSignDigitsThenRest", "  -12x", "-12"},
    {"TabsAndNewlines", "\t\r\n 42", "42"},
    {"PlusSign", "+5", "5"},
    {"SpaceAfterSign", "- 5", ""},
    {"StopsAtPoint", "3.9", "3"},
    {"FullWidthDigitsAreNoDigits", "\xA3\xB1\xA3\xB2", ""},
    {"Largest", "2147483647", "2147483647"},
    {"AboveLargest", "2147483648", "2147483647"},
    {"Smallest", "-2147483648", "-2147483648"},
    {"BelowSmallest", "-2147483649", "-2147483648"},
    {"Eleven9s", "99999999999", "2147483647"},
    {"NegativeEleven9s", "-99999999999", "-2147483648"},
    {"Largest64Bit", "9223372036854775807", "2147483647"},
    {"ThirtyDigits", std::string(30, '9'), "2147483647"},
    {"NegativeThirtyDigits", "-" + std::string(30, '9'), "-2147483648"},
    {"ManyLeadingZeros", std::string(40, '0') + "123", "123"},
};

INSTANTIATE_TEST_SUITE_P(Texts, NormalisedCountText, ::testing::ValuesIn(kCountTexts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace numbrio::testing
