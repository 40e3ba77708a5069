/*
 * Checks the conversions between numbers and text: intToText, realToText with its thirteen-digit
 * form, textToReal as a reader of the leading number that also accepts GBK full-width characters,
 * roundReal, truncToInt and four integer readers. Each group pairs a row struct with a
 * parameterised fixture and one or more instantiations named by rowName. Where a result may be
 * negative zero, std::signbit is compared as well, because EXPECT_EQ counts -0.0 equal to 0.0. The
 * integer readers are compared side by side in one table, one column per reader.
 */
#include "rules/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "rules/codepage.h"

namespace numbrio {
namespace {

// Turns each row's name into the test name suffix, so names must be identifiers and unique within
// their instantiation.
template <typename Row>
std::string rowName(const testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The 32-bit limits -2147483648 and 2147483647, used as the wrapping and clamping boundaries
// below.
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

// head, then count copies of c, then tail: the long digit strings below.
// (Built by appending; g++ 12 warns falsely on "literal" + std::string.)
std::string run(std::string_view head, std::size_t count, char c, std::string_view tail = {}) {
    // For example, run("1", 400, '0') gives "1" followed by 400 zeros, 401 characters in all.
    return std::string(head).append(count, c).append(tail);
}

// --- integer to text ---------------------------------------------------------

struct IntRow {
    const char* name;
    std::int32_t value;
    const char* text;
};

class IntToText : public testing::TestWithParam<IntRow> {};

// Plain decimal with no grouping; the minus sign only appears for negatives, and kIntMin is
// written in full.
TEST_P(IntToText, WritesPlainDecimal) { EXPECT_EQ(intToText(GetParam().value), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Values, IntToText,
                         testing::Values(IntRow{"Zero", 0, "0"}, IntRow{"Seven", 7, "7"},
                                         IntRow{"Negative", -3, "-3"},
                                         IntRow{"NoGrouping", 1000000, "1000000"},
                                         IntRow{"Largest", kIntMax, "2147483647"},
                                         IntRow{"Smallest", kIntMin, "-2147483648"}),
                         rowName<IntRow>);

// --- real to text ------------------------------------------------------------

struct RealRow {
    const char* name;
    // A double is stored in value and the exact text expected from realToText in text.
    double value;
    const char* text;
};

class RealToText : public testing::TestWithParam<RealRow> {};

TEST_P(RealToText, WritesThirteenDigitForm) {
    EXPECT_EQ(realToText(GetParam().value), GetParam().text);
}

// Whole values are written without a point for up to thirteen digits (9999999999999). From 1e13 on
// the form changes to a mantissa, a signed exponent of at least three digits, and no trailing
// zeros, as in "1e+013". CarryIntoNewDigit: 99999999999995 rounded to thirteen digits carries to
// 10000000000000, so it is written "1e+014". ExponentFormDigits keeps the thirteen digits
// 1.234567890123.
INSTANTIATE_TEST_SUITE_P(
    WholeValues, RealToText,
    testing::Values(RealRow{"Seven", 7.0, "7"}, RealRow{"SumOfWholeReals", 3.0 + 4.0, "7"},
                    RealRow{"NegativeWhole", -3.0, "-3"}, RealRow{"Twelve", 12.0, "12"},
                    RealRow{"TrailingZerosKept", 1000.0, "1000"},
                    RealRow{"TwelveDigitExponent", 1e12, "1000000000000"},
                    RealRow{"ThirteenNines", 1e13 - 1, "9999999999999"},
                    RealRow{"TenToThirteen", 1e13, "1e+013"},
                    RealRow{"ProductOfTenToSeven", 1e7 * 1e7, "1e+014"},
                    RealRow{"CarryIntoNewDigit", 1e14 - 5, "1e+014"},
                    RealRow{"ExponentFormDigits", 1.23456789012345e14, "1.234567890123e+014"},
                    RealRow{"TenToTwenty", 1e20, "1e+020"},
                    RealRow{"ThreeDigitExponent", 1e100, "1e+100"},
                    RealRow{"Largest", std::numeric_limits<double>::max(), "1.797693134862e+308"}),
    rowName<RealRow>);

// Fractions keep thirteen significant digits, as in 33.33333333333 and 0.6666666666667. The
// positional form holds down to an exponent of -4 (0.0001234567890123), and smaller values switch
// to exponent form (1e-005). The form is chosen after rounding: 0.000099999999999996 rounds up to
// 1.000000000000e-4, so it is written "0.0001".
INSTANTIATE_TEST_SUITE_P(
    Fractions, RealToText,
    testing::Values(RealRow{"Half", 0.5, "0.5"}, RealRow{"FiveDecimals", 66.66666, "66.66666"},
                    RealRow{"HundredThirds", 100.0 / 3.0, "33.33333333333"},
                    RealRow{"TwoThirds", 2.0 / 3.0, "0.6666666666667"},
                    RealRow{"NegativeTwoThirds", -2.0 / 3.0, "-0.6666666666667"},
                    RealRow{"PointOnePlusPointTwo", 0.1 + 0.2, "0.3"},
                    RealRow{"NegativeFraction", -1.5, "-1.5"},
                    RealRow{"ThirteenDigitsWithFraction", 1234567890123.4, "1234567890123"},
                    RealRow{"CarryToWholeValue", 9.99999999999996, "10"},
                    RealRow{"CarryToOne", 0.99999999999996, "1"},
                    RealRow{"TenThousandth", 0.0001, "0.0001"},
                    RealRow{"SmallestPositionalExponent", 0.00012345678901234,
                            "0.0001234567890123"},
                    RealRow{"HundredThousandth", 0.00001, "1e-005"},
                    RealRow{"NegativeHundredThousandth", -0.00001, "-1e-005"},
                    RealRow{"SmallExponentForm", 2.5e-7, "2.5e-007"},
                    RealRow{"CarryRaisesExponentToPositional", 0.000099999999999996, "0.0001"},
                    RealRow{"Subnormal", 5e-324, "4.940656458412e-324"}),
    rowName<RealRow>);

// 1.2345678901235 is stored as 1.23456789012349998…, below the half, but its
// 17 digits read 1.2345678901235000; the 13-digit rounding goes by the digits.
// 0.10000000000005, whose shortest form ends in the half, has the 17 digits
// 0.10000000000004999, so it rounds down.
INSTANTIATE_TEST_SUITE_P(
    RoundingOfDigitString, RealToText,
    testing::Values(RealRow{"HalfInDigitStringRoundsUp", 1.2345678901235, "1.234567890124"},
                    RealRow{"HalfInDigitStringOfOnes", 1.1111111111115, "1.111111111112"},
                    RealRow{"FourteenthDigitDecidesAlone", 4.4444444444445, "4.444444444444"},
                    RealRow{"DigitsBeyondFourteenthIgnored", 1.00000000000005, "1"},
                    RealRow{"ShortestFormHalfButDigitStringBelow", 0.10000000000005, "0.1"},
                    RealRow{"ShortestFormHalfButDigitStringBelowOne", 1.0000000000015,
                            "1.000000000001"}),
    rowName<RealRow>);

// Negative zero is written without its sign, and the infinities and NaN in lower case.
INSTANTIATE_TEST_SUITE_P(Specials, RealToText,
                         testing::Values(RealRow{"PositiveZero", 0.0, "0"},
                                         RealRow{"NegativeZero", -0.0, "0"},
                                         RealRow{"Infinity", kInf, "inf"},
                                         RealRow{"NegativeInfinity", -kInf, "-inf"},
                                         RealRow{"NotANumber", kNaN, "nan"}),
                         rowName<RealRow>);

// Three subtractions of 100/3 leave 100 slightly below zero because of binary rounding; roundReal
// to one decimal gives -0.0, which realToText writes as "0", not "-0".
TEST(RealToTextScore, ThreeWrongAnswersOfThreeWriteZero) {
    double score = 100;
    for (int i = 0; i < 3; ++i) score -= 100.0 / 3;
    ASSERT_LT(score, 0);
    EXPECT_EQ(realToText(roundReal(score, 1)), "0");
}

// --- text to number ----------------------------------------------------------

struct ParseRow {
    const char* name;
    std::string text;
    double value;
};

class TextToReal : public testing::TestWithParam<ParseRow> {};

// The signbit check tells the rows expecting -0.0 (NegativeZero and NegativeUnderflow) from those
// expecting 0.0, which EXPECT_EQ alone cannot do.
TEST_P(TextToReal, ReadsLeadingNumber) {
    const double got = textToReal(GetParam().text);
    const double want = GetParam().value;
    EXPECT_EQ(got, want);
    EXPECT_EQ(std::signbit(got), std::signbit(want));
}

// Any text without a leading decimal number reads as 0. That includes "inf", "nan" and a hex
// prefix, all of which a C library strtod would accept, as well as a full-width character that is
// not a digit or sign.
INSTANTIATE_TEST_SUITE_P(
    NoNumber, TextToReal,
    testing::Values(ParseRow{"Empty", "", 0}, ParseRow{"Letters", "abc", 0},
                    ParseRow{"LoneMinus", "-", 0}, ParseRow{"LonePlus", "+", 0},
                    ParseRow{"LonePoint", ".", 0}, ParseRow{"SignAndPoint", "-.", 0},
                    ParseRow{"TwoSigns", "+-5", 0}, ParseRow{"Hex", "0x1A", 0},
                    ParseRow{"ExponentWithoutMantissa", "e5", 0},
                    ParseRow{"ChineseBeforeDigits", gbk("五5"), 0},
                    ParseRow{"OnlyWhiteSpace", " \t\r\n", 0}, ParseRow{"Infinity", "inf", 0},
                    ParseRow{"NotANumber", "nan", 0}),
    rowName<ParseRow>);

// Leading space, \t, \n, \v, \f and \r are skipped. Then comes one optional sign directly before
// the digits or point, then digits with at most one point, and reading stops at the first other
// character. So "1,000" reads 1, "1.2.3" reads 1.2, and "- 5" reads 0 because of the space after
// the sign.
INSTANTIATE_TEST_SUITE_P(
    Prefix, TextToReal,
    testing::Values(ParseRow{"Whole", "42", 42}, ParseRow{"AfterSpaces", "  42", 42},
                    ParseRow{"AfterControlWhiteSpace", "\t\n\v\f\r7", 7}, ParseRow{"Plus", "+7", 7},
                    ParseRow{"Negative", "-3.5", -3.5}, ParseRow{"NegativeZero", "-0", -0.0},
                    ParseRow{"LeadingPoint", ".5", 0.5},
                    ParseRow{"NegativeLeadingPoint", "-.5", -0.5},
                    ParseRow{"TrailingPoint", "5.", 5}, ParseRow{"LeadingZeros", "007", 7},
                    ParseRow{"TrailingLetters", "12abc", 12},
                    ParseRow{"TrailingChinese", gbk("3.5元"), 3.5}, ParseRow{"Comma", "1,000", 1},
                    ParseRow{"SecondPoint", "1.2.3", 1.2}, ParseRow{"SignAfterDigits", "1+5", 1},
                    ParseRow{"SpaceInsideNumber", "1 2", 1}, ParseRow{"SpaceAfterSign", "- 5", 0}),
    rowName<ParseRow>);

// The letters e, E, d and D all start an exponent. An exponent letter with no digits after it,
// with or without a sign, is ignored and the mantissa kept, so "5e-" reads 5. The exponent is
// whole, so "1e2.5" stops at the point and gives 100.
INSTANTIATE_TEST_SUITE_P(
    Exponents, TextToReal,
    testing::Values(ParseRow{"LowerE", "1e3", 1000}, ParseRow{"LowerD", "1d3", 1000},
                    ParseRow{"UpperDNegative", "1D-2", 0.01},
                    ParseRow{"UpperENegative", "2E-2", 0.02}, ParseRow{"ExplicitPlus", "1e+2", 100},
                    ParseRow{"PointThenExponent", "5.e1", 50},
                    ParseRow{"LetterWithoutDigits", "5e", 5},
                    ParseRow{"LetterAndSignWithoutDigits", "5e-", 5},
                    ParseRow{"LetterThenLetter", "5ex", 5}, ParseRow{"DLetterAlone", "5d", 5},
                    ParseRow{"ExponentStopsAtPoint", "1e2.5", 100},
                    ParseRow{"LongZeroPaddedExponent", "1e0000000000000000000000000005", 1e5},
                    ParseRow{"ZeroWithHugeExponent", "0e99999", 0}),
    rowName<ParseRow>);

// Overflow gives signed infinity, underflow signed zero, and subnormals are kept. The exponent is
// weighed with the mantissa, not alone: 100000e-330 is 1e-325, below half the smallest subnormal,
// so it reads 0, while 0.000001e310 is 1e304 and stays finite.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, TextToReal,
    testing::Values(
        ParseRow{"Overflow", "1e999", kInf}, ParseRow{"NegativeOverflow", "-1e999", -kInf},
        ParseRow{"OverflowWithHugeExponent", "1e99999999999999999999", kInf},
        ParseRow{"OverflowByDigits", run("1", 400, '0'), kInf},
        ParseRow{"Underflow", "1e-999", 0.0}, ParseRow{"NegativeUnderflow", "-1e-999", -0.0},
        ParseRow{"UnderflowByLeadingZeros", run("0.", 400, '0', "1"), 0.0},
        ParseRow{"ManyDigitsBalanceSmallExponent", "100000e-330", 0.0},
        ParseRow{"SmallMantissaBalancesLargeExponent", "0.000001e310", 1e304},
        ParseRow{"Subnormal", "1e-310", 1e-310},
        ParseRow{"LargestFinite", "1.7976931348623157e308", std::numeric_limits<double>::max()}),
    rowName<ParseRow>);

// Long digit strings lose nothing: 80 threes after the point give the double nearest 1/3, and 70
// leading zeros before "25e-1" still give 2.5. A trailing "e" without digits is dropped as in the
// short rows.
INSTANTIATE_TEST_SUITE_P(
    LongTexts, TextToReal,
    testing::Values(ParseRow{"HundredDigits", run("1", 100, '0'), 1e100},
                    ParseRow{"LongFraction", run("0.", 80, '3'), 1.0 / 3},
                    ParseRow{"LongNumberWithExponent", run("", 70, '0', "25e-1"), 2.5},
                    ParseRow{"LongNumberWithBrokenExponent", run("", 70, '0', "25e"), 25}),
    rowName<ParseRow>);

// Full-width forms are A3 A1..A3 FE; the ideographic space is A1 A1.
INSTANTIATE_TEST_SUITE_P(
    FullWidth, TextToReal,
    testing::Values(ParseRow{"Digits", "\xA3\xB1\xA3\xB2", 12},
                    ParseRow{"DigitsFromUtf8", gbk("１２"), 12},
                    ParseRow{"AfterIdeographicSpace", "\xA1\xA1\xA3\xB1\xA3\xB2", 12},
                    ParseRow{"PointAndFraction", "\xA3\xB1\xA3\xB2\xA3\xAE\xA3\xB5", 12.5},
                    ParseRow{"Minus", "\xA3\xAD\xA3\xB5", -5},
                    ParseRow{"Plus",
                             "\xA3\xAB"
                             "5",
                             5},
                    ParseRow{"ExponentLetter",
                             "1\xA3\xE5"
                             "3",
                             1000},
                    ParseRow{"ExponentLetterD",
                             "1\xA3\xC4"
                             "2",
                             100},
                    ParseRow{"MixedWidths",
                             "1\xA3\xB2"
                             "3",
                             123},
                    ParseRow{"FullWidthLetterStops",
                             "5\xA3\xE1"
                             "1",
                             5},
                    ParseRow{"OtherCharacterStops",
                             "5\xA1\xA2"
                             "3",
                             5},
                    ParseRow{"TildeIsNotANumber",
                             "\xA1\xAB"
                             "5",
                             0},
                    ParseRow{"StarIsNotANumber",
                             "\xA1\xEE"
                             "5",
                             0},
                    ParseRow{"DigitAsTrailByteIsNotADigit", "\x81\x35", 0},
                    ParseRow{"LeadBeforeDigitIsOneCharacter",
                             "\xA3\x35"
                             "5",
                             0},
                    ParseRow{"LoneLeadAtEnd", "5\xA3", 5}, ParseRow{"LoneLeadOnly", "\xA3", 0}),
    rowName<ParseRow>);

// Reading stops at the end of the view and not at the string's NUL. So "1e" gives 1, and a
// full-width digit cut after its lead byte is ignored, the same as the LoneLeadAtEnd row.
TEST(TextToRealView, ReadsOnlyTheGivenBytes) {
    const std::string text = "12345";
    EXPECT_EQ(textToReal(std::string_view(text).substr(0, 2)), 12);
    const std::string exponent = "1e5";
    EXPECT_EQ(textToReal(std::string_view(exponent).substr(0, 2)), 1);
    const std::string fullWidth = "7\xA3\xB1";
    EXPECT_EQ(textToReal(std::string_view(fullWidth).substr(0, 2)), 7);
}

// --- rounding ----------------------------------------------------------------

struct RoundRow {
    const char* name;
    double value;
    // May be zero or negative: -1 rounds to tens and -2 to hundreds.
    std::int32_t decimals;
    double rounded;
};

class RoundReal : public testing::TestWithParam<RoundRow> {};

TEST_P(RoundReal, RoundsHalvesAwayFromZero) {
    const double got = roundReal(GetParam().value, GetParam().decimals);
    const double want = GetParam().rounded;
    // NaN is checked with isnan because NaN never compares equal, not even to itself.
    if (std::isnan(want)) {
        EXPECT_TRUE(std::isnan(got)) << got;
        return;
    }
    EXPECT_EQ(got, want);
    EXPECT_EQ(std::signbit(got), std::signbit(want));
}

// Halves round away from zero. Values whose binary form lies just below a decimal half still round
// up: 0.15 gives 0.2, and 0.04999999999999 gives 0.1, so a gap of 1e-14 is bridged. The next
// instantiation shows a gap of 2e-13 is not.
INSTANTIATE_TEST_SUITE_P(OneDecimal, RoundReal,
                         testing::Values(RoundRow{"TwoThirdsOfHundred", 66.66666666666666, 1, 66.7},
                                         RoundRow{"SixSevenths", 85.71428571428571, 1, 85.7},
                                         RoundRow{"AlreadyRounded", 87.5, 1, 87.5},
                                         RoundRow{"HalfUp", 2.25, 1, 2.3},
                                         RoundRow{"NegativeHalf", -2.25, 1, -2.3},
                                         RoundRow{"BinaryAboveHalf", 2.45, 1, 2.5},
                                         RoundRow{"BinaryJustAboveHalf", 1.05, 1, 1.1},
                                         RoundRow{"BinaryBelowHalf", 0.15, 1, 0.2},
                                         RoundRow{"CarryToHundred", 99.95, 1, 100},
                                         RoundRow{"SmallToZero", 0.04, 1, 0},
                                         RoundRow{"SmallNegativeToNegativeZero", -0.04, 1, -0.0},
                                         RoundRow{"NudgeReachesHalf", 0.04999999999999, 1, 0.1}),
                         rowName<RoundRow>);

// 1.005 times 100 is just under 100.5 in binary yet still rounds to 1.01. Negative decimals round
// to tens or hundreds with the same away-from-zero rule, and small negatives end as -0.0.
INSTANTIATE_TEST_SUITE_P(OtherDecimals, RoundReal,
                         testing::Values(RoundRow{"NudgeTooSmall", 0.0499999999998, 1, 0},
                                         RoundRow{"TwoDecimalsScaledBelowHalf", 1.005, 2, 1.01},
                                         RoundRow{"NoDecimalsHalfUp", 2.5, 0, 3},
                                         RoundRow{"NoDecimalsNegativeHalf", -2.5, 0, -3},
                                         RoundRow{"TensDown", 123.5, -1, 120},
                                         RoundRow{"TensHalfUp", 125, -1, 130},
                                         RoundRow{"TensNegativeHalf", -125, -1, -130},
                                         RoundRow{"TensJustBelowHalf", 124.9, -1, 120},
                                         RoundRow{"TensSmallToZero", 4, -1, 0},
                                         RoundRow{"TensSmallNegativeToNegativeZero", -4, -1, -0.0},
                                         RoundRow{"HundredsHalfUp", 150, -2, 200},
                                         RoundRow{"HundredsDown", 149.9, -2, 100}),
                         rowName<RoundRow>);

// When scaling would overflow, the value is returned unchanged: 1e300 with 10 decimals, 1.5 with
// 400, and 1.7e308 with -308, whose rounding would pass the largest double. With kIntMin the step
// is wider than any finite double, so finite values go to a zero of their own sign. Infinities and
// NaN pass through every case.
INSTANTIATE_TEST_SUITE_P(Extremes, RoundReal,
                         testing::Values(RoundRow{"PositiveZero", 0.0, 1, 0.0},
                                         RoundRow{"NegativeZeroKept", -0.0, 1, -0.0},
                                         RoundRow{"ManyDecimalsKeepValue", 1.5, 400, 1.5},
                                         RoundRow{"MostDecimalsKeepValue", 5.25, kIntMax, 5.25},
                                         RoundRow{"ScaledPastRangeKeepsValue", 1e300, 10, 1e300},
                                         RoundRow{"WidestStepGivesZero", 5.0, kIntMin, 0.0},
                                         RoundRow{"WidestStepNegativeZero", -5.0, kIntMin, -0.0},
                                         RoundRow{"WidestStepKeepsInfinity", kInf, kIntMin, kInf},
                                         RoundRow{"Infinity", kInf, 1, kInf},
                                         RoundRow{"NegativeInfinity", -kInf, 1, -kInf},
                                         RoundRow{"NotANumber", kNaN, 1, kNaN},
                                         RoundRow{"NotANumberWidestStep", kNaN, kIntMin, kNaN},
                                         RoundRow{"InfinityMostDecimals", kInf, kIntMax, kInf},
                                         RoundRow{"RoundedPastRangeKeepsValue", 1.7e308, -308,
                                                  1.7e308}),
                         rowName<RoundRow>);

// --- truncation --------------------------------------------------------------

struct TruncRow {
    const char* name;
    double value;
    std::int32_t truncated;
};

class TruncToInt : public testing::TestWithParam<TruncRow> {};

// Truncates toward zero, then keeps the value modulo 2^32 as a signed 32-bit integer.
TEST_P(TruncToInt, TruncatesTowardZeroAndWraps) {
    EXPECT_EQ(truncToInt(GetParam().value), GetParam().truncated);
}

// For example, 2^32+5 gives 5, 2^31 gives kIntMin, and 2^63-1024 has low 32 bits equal to -1024.
// From a magnitude of 2^63 up, and for the infinities and NaN, the result is 0.
INSTANTIATE_TEST_SUITE_P(
    Values, TruncToInt,
    testing::Values(TruncRow{"Positive", 3.99, 3}, TruncRow{"Negative", -3.99, -3},
                    TruncRow{"Half", 0.5, 0}, TruncRow{"NegativeHalf", -0.5, 0},
                    TruncRow{"Largest", 2147483647.9, kIntMax},
                    TruncRow{"Smallest", -2147483648.9, kIntMin},
                    TruncRow{"TwoToThirtyOneWraps", 2147483648.0, kIntMin},
                    TruncRow{"BelowSmallestWraps", -2147483649.0, kIntMax},
                    TruncRow{"TwoToThirtyTwo", 4294967296.0, 0},
                    TruncRow{"TwoToThirtyTwoPlusFive", 4294967301.0, 5},
                    TruncRow{"NegativeTwoToThirtyTwoMinusFive", -4294967301.0, -5},
                    TruncRow{"LargestBelowTwoToSixtyThree", 9223372036854774784.0, -1024},
                    TruncRow{"TwoToSixtyThree", 9223372036854775808.0, 0},
                    TruncRow{"NegativeTwoToSixtyThree", -9223372036854775808.0, 0},
                    TruncRow{"Huge", 1e300, 0}, TruncRow{"Infinity", kInf, 0},
                    TruncRow{"NegativeInfinity", -kInf, 0}, TruncRow{"NotANumber", kNaN, 0}),
    rowName<TruncRow>);

// --- integers read from text ------------------------------------------------

// One text read by each of the four readers, which differ past 32 bits and in
// what they take as a number. kRejected: digitsToIntRejecting gives nothing.
constexpr std::int64_t kRejected = std::numeric_limits<std::int64_t>::min();

// The three 32-bit columns hold each reader's result. The rejecting reader gets a 64-bit column so
// that kRejected, below every 32-bit value, cannot collide with a real result.
struct IntReadRow {
    const char* name;
    std::string text;
    std::int32_t wrapping, clamping, digitsClamping;
    std::int64_t digitsRejecting;
};

// In the rows, textToIntWrapping gives what truncToInt gives for textToReal of the same text, so
// exponents, fractions and full-width digits count ("1e999" reads 0). textToIntClamping reads the
// same number but saturates at the 32-bit limits. digitsToIntClamping takes only a sign and ASCII
// digits ("1e3" gives 1) and saturates. digitsToIntRejecting accepts only an optional minus and
// ASCII digits filling the whole text within range; a plus sign, blanks and fractions are refused.
const IntReadRow kIntReads[] = {
    // name, text, textToIntWrapping, textToIntClamping, digitsToIntClamping, digitsToIntRejecting
    {"Largest", "2147483647", kIntMax, kIntMax, kIntMax, kIntMax},
    {"TwoToThe31", "2147483648", kIntMin, kIntMax, kIntMax, kRejected},
    {"TwoToThe32", "4294967296", 0, kIntMax, kIntMax, kRejected},
    {"TwoToThe32PlusOne", "4294967297", 1, kIntMax, kIntMax, kRejected},
    {"TwoToThe63", "9223372036854775808", 0, kIntMax, kIntMax, kRejected},
    {"FortyDigits", run("1", 40, '0'), 0, kIntMax, kIntMax, kRejected},
    {"Smallest", "-2147483648", kIntMin, kIntMin, kIntMin, kIntMin},
    {"BelowSmallest", "-2147483649", kIntMax, kIntMin, kIntMin, kRejected},
    {"MinusTwoToThe32", "-4294967296", 0, kIntMin, kIntMin, kRejected},
    {"MinusTwoToThe63", "-9223372036854775808", 0, kIntMin, kIntMin, kRejected},
    {"Plus", "+7", 7, 7, 7, kRejected},
    {"Minus", "-5", -5, -5, -5, -5},
    {"MinusZero", "-0", 0, 0, 0, 0},
    {"LeadingZeros", "007", 7, 7, 7, 7},
    {"Empty", "", 0, 0, 0, kRejected},
    {"Blanks", " \t ", 0, 0, 0, kRejected},
    {"LeadingBlank", " 12", 12, 12, 12, kRejected},
    {"TrailingBlank", "12 ", 12, 12, 12, kRejected},
    {"TrailingJunk", "12abc", 12, 12, 12, kRejected},
    {"Junk", "abc", 0, 0, 0, kRejected},
    {"LoneMinus", "-", 0, 0, 0, kRejected},
    {"Half", "0.5", 0, 0, 0, kRejected},
    {"Fraction", "12.9", 12, 12, 12, kRejected},
    {"NegativeFraction", "-3.99", -3, -3, -3, kRejected},
    {"Exponent", "1e3", 1000, 1000, 1, kRejected},
    {"Overflow", "1e999", 0, kIntMax, 1, kRejected},
    {"NegativeOverflow", "-1e999", 0, kIntMin, -1, kRejected},
    {"FullWidth", "\xA3\xB2\xA3\xB0", 20, 20, 0, kRejected},
};

class IntRead : public testing::TestWithParam<IntReadRow> {};

TEST_P(IntRead, TextToIntWraps) {
    EXPECT_EQ(textToIntWrapping(GetParam().text), GetParam().wrapping);
}

TEST_P(IntRead, TextToIntClamps) {
    EXPECT_EQ(textToIntClamping(GetParam().text), GetParam().clamping);
}

TEST_P(IntRead, DigitsToIntClamps) {
    EXPECT_EQ(digitsToIntClamping(GetParam().text), GetParam().digitsClamping);
}

// An empty optional is mapped to kRejected, so one column compares both a refusal and an accepted
// value.
TEST_P(IntRead, DigitsToIntRejects) {
    const std::optional<std::int32_t> got = digitsToIntRejecting(GetParam().text);
    EXPECT_EQ(got ? std::int64_t{*got} : kRejected, GetParam().digitsRejecting);
}

// Every row runs through all four readers, so a row shows how they differ on the same text.
INSTANTIATE_TEST_SUITE_P(Texts, IntRead, testing::ValuesIn(kIntReads), rowName<IntReadRow>);

}  // namespace
}  // namespace numbrio
