/*
 * Checks the two code-page conversions, utf8ToGbk and gbkToUtf8, between UTF-8 text and GBK bytes.
 * Parameterised rows cover texts that convert both ways, then one-way cases where a character or
 * malformed unit becomes "?" toward GBK or the replacement character toward UTF-8. Exhaustive
 * loops walk every code point and every lead/trail pair to check that the output fits the two-byte
 * rule and round-trips. Where iconv.h exists, the same walks are compared against the C library's
 * GBK converter. Long runs and seeded random bytes check that output stays one replacement per
 * unit and well formed.
 */
#include "rules/codepage.h"

#include <gtest/gtest.h>

#if __has_include(<iconv.h>)
#include <iconv.h>
// The macro is only defined when the header is found, so the later #if sees an undefined name as 0
// and the whole iconv fixture drops out of the build.
#define NUMBRIO_HAVE_ICONV 1
#endif

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "tests/support/utf8.h"

namespace numbrio {
namespace {

using test_support::isWellFormedUtf8;

// Name generator for every instantiation below: each row's name becomes the test name suffix, so
// it must be a valid identifier and unique within its instantiation.
template <typename Row>
std::string rowName(const testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

// The UTF-8 form of U+FFFD; gbkToUtf8 writes it once for each byte or pair it cannot decode, as
// the Invalid rows show.
const std::string kReplacement = "\xEF\xBF\xBD";

// --- texts that convert both ways --------------------------------------------

struct PairRow {
    const char* name;
    // Kept as std::string rather than a C string so a row can hold embedded NULs, as AsciiControls
    // does.
    std::string utf8;
    std::string gbk;
};

class CodePagePair : public testing::TestWithParam<PairRow> {};

// Both tests run on every row, so each row must be an exact conversion in both directions.
TEST_P(CodePagePair, ConvertsToGbk) { EXPECT_EQ(utf8ToGbk(GetParam().utf8), GetParam().gbk); }

TEST_P(CodePagePair, ConvertsBackToUtf8) { EXPECT_EQ(gbkToUtf8(GetParam().gbk), GetParam().utf8); }

// AsciiControls gives the length 5 explicitly because the literal starts with NUL and would
// otherwise read as empty. The literals in MixedWithNewline are split so that the "1" is not taken
// into the preceding hex escape. The TrailByte rows keep a trail byte below 0x80 inside its pair.
INSTANTIATE_TEST_SUITE_P(Texts, CodePagePair,
                         testing::Values(PairRow{"Empty", "", ""},
                                         PairRow{"Ascii", "abc 123", "abc 123"},
                                         PairRow{"AsciiControls", std::string("\0\t\r\n\x7F", 5),
                                                 std::string("\0\t\r\n\x7F", 5)},
                                         PairRow{"Title", "信息：", "\xD0\xC5\xCF\xA2\xA3\xBA"},
                                         PairRow{"SettingsCaption", "设置", "\xC9\xE8\xD6\xC3"},
                                         PairRow{"FullWidthDigits", "１２", "\xA3\xB1\xA3\xB2"},
                                         PairRow{"IdeographicSpace", "　", "\xA1\xA1"},
                                         PairRow{"PinyinLetter", "é", "\xA8\xA6"},
                                         PairRow{"TrailByteInAsciiRange", "丂", "\x81\x40"},
                                         PairRow{"TrailByteIsLetter", "丄", "\x81\x41"},
                                         PairRow{"MixedWithNewline", "第1题\r\n答",
                                                 "\xB5\xDA"
                                                 "1\xCC\xE2\r\n\xB4\xF0"}),
                         rowName<PairRow>);

// --- UTF-8 that GBK cannot take ----------------------------------------------

struct OneWayRow {
    // from is the converter's input and to the exact output expected; the same struct serves both
    // directions.
    const char* name;
    std::string from;
    std::string to;
};

// Shared by the Unconvertible and InvalidUtf8 instantiations, which gtest keeps apart by their
// prefixes.
class Utf8ToGbkReplacement : public testing::TestWithParam<OneWayRow> {};

TEST_P(Utf8ToGbkReplacement, WritesQuestionMarks) {
    EXPECT_EQ(utf8ToGbk(GetParam().from), GetParam().to);
}

// Each character GBK cannot take becomes exactly one "?", whatever its UTF-8 length: the four-byte
// emoji and each four-byte tag character give one "?" each, and a byte order mark is not dropped
// but replaced.
INSTANTIATE_TEST_SUITE_P(
    Unconvertible, Utf8ToGbkReplacement,
    testing::Values(OneWayRow{"Emoji", "a😀b", "a?b"}, OneWayRow{"Hangul", "한", "?"},
                    OneWayRow{"Thai", "ก1", "?1"},
                    OneWayRow{"Euro", "5€",
                              "5?"},  // GBK's one-byte euro would pair with the next byte
                    OneWayRow{"EuroBeforeChinese", "€信", "?\xD0\xC5"},
                    OneWayRow{"ByteOrderMark",
                              "\xEF\xBB\xBF"
                              "1",
                              "?1"},
                    OneWayRow{"TagCharacters",
                              "1\xF3\xA0\x80\x81\xF3\xA0\x81\xBF"
                              "2",
                              "1??2"}),
    rowName<OneWayRow>);

INSTANTIATE_TEST_SUITE_P(
    InvalidUtf8, Utf8ToGbkReplacement,
    testing::Values(OneWayRow{"StrayContinuation",
                              "\x80"
                              "a",
                              "?a"},
                    OneWayRow{"ByteFF", "\xFF", "?"}, OneWayRow{"LeadBeforeAscii", "\xC3(", "?("},
                    OneWayRow{"TruncatedAtEnd", "a\xE4\xBF", "a?"},
                    OneWayRow{"TruncatedBeforeChinese", "\xE4\xBF\xE4\xBF\xA1", "?\xD0\xC5"},
                    OneWayRow{"Overlong", "\xC0\xAF", "??"},
                    OneWayRow{"Surrogate", "\xED\xA0\x80", "???"},
                    OneWayRow{"BeyondUnicode", "\xF4\x90\x80\x80", "????"}),
    rowName<OneWayRow>);

// --- GBK bytes that are no character -----------------------------------------

class GbkToUtf8Replacement : public testing::TestWithParam<OneWayRow> {};

// Each byte or pair that decodes to no character gives one replacement, and decoding carries on
// after it.
TEST_P(GbkToUtf8Replacement, WritesReplacementCharacters) {
    EXPECT_EQ(gbkToUtf8(GetParam().from), GetParam().to);
}

// A lead byte takes the next byte only when that byte is a valid trail: after a digit, space, 0x7F
// or 0xFF the lead is replaced alone and the following byte is read on its own, so LeadBeforeFF
// gives two replacements. A well-formed pair with no character, as in UnassignedPair or
// UserDefinedArea, gives one replacement for both bytes.
INSTANTIATE_TEST_SUITE_P(
    Invalid, GbkToUtf8Replacement,
    testing::Values(OneWayRow{"LoneLeadAtEnd", "1\xA3", "1" + kReplacement},
                    OneWayRow{"LeadBeforeDigit",
                              "\x81"
                              "1",
                              kReplacement + "1"},
                    OneWayRow{"LeadBeforeSpace", "\xD0 ", kReplacement + " "},
                    OneWayRow{"LeadBeforeDelete", "\x81\x7F", kReplacement + "\x7F"},
                    OneWayRow{"LeadBeforeFF", "\x81\xFF", kReplacement + kReplacement},
                    OneWayRow{"Byte80",
                              "\x80"
                              "1",
                              kReplacement + "1"},
                    OneWayRow{"ByteFF", "\xFF", kReplacement},
                    OneWayRow{"UnassignedPair",
                              "\xA2\xE3"
                              "1",
                              kReplacement + "1"},
                    OneWayRow{"UserDefinedArea", "\xAA\xA1\xD0\xC5", kReplacement + "信"},
                    OneWayRow{"BetweenCharacters", "\xD0\xC5\xFF\xCF\xA2",
                              "信" + kReplacement + "息"}),
    rowName<OneWayRow>);

// --- whole tables ------------------------------------------------------------

std::string encodeUtf8(std::uint32_t cp) {
    std::string s;
    // Picks the length by range: one byte below 0x80, two below 0x800, three below 0x10000, four
    // above. For example, 0x20AC gives 0xE2, then 0x80|0x02, then 0x80|0x2C, that is E2 82 AC.
    // Surrogates are not rejected here; the callers skip them.
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

// The rest of the program takes every byte from 0x80 up as the first of a
// two-byte character; whatever comes out of the converter has to fit that.
TEST(CodePageTables, EveryConvertedCharacterFitsTheTwoByteRule) {
    // Starts at 1 and runs through U+10FFFF, one conversion per code point.
    for (std::uint32_t cp = 1; cp < 0x110000; ++cp) {
        // Surrogates are no characters, so they are skipped; the Surrogate row covers their bytes.
        if (cp >= 0xD800 && cp < 0xE000) continue;
        const Text g = utf8ToGbk(encodeUtf8(cp));
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << cp);
        if (cp < 0x80) {
            ASSERT_EQ(g, std::string(1, static_cast<char>(cp)));
        } else if (g != "?") {
            ASSERT_EQ(g.size(), 2u);
            const auto lead = static_cast<unsigned char>(g[0]);
            const auto trail = static_cast<unsigned char>(g[1]);
            ASSERT_GE(lead, 0x81);
            ASSERT_LE(lead, 0xFE);
            ASSERT_TRUE(trail >= 0x40 && trail <= 0xFE && trail != 0x7F);
            // ASSERT rather than EXPECT stops the loop at the first failing code point instead of
            // reporting up to a million failures.
            ASSERT_EQ(gbkToUtf8(g), encodeUtf8(cp));
        }
    }
}

// Walks all 126 leads times 190 trails, 23940 pairs. Each must decode to well-formed UTF-8, and
// any real character must encode back to the very same pair, so no two pairs share a character.
TEST(CodePageTables, EveryPairGivesOneCharacter) {
    int characters = 0;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) continue;
            const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
            const std::string u = gbkToUtf8(pair);
            SCOPED_TRACE(testing::Message() << std::hex << lead << " " << trail);
            ASSERT_TRUE(isWellFormedUtf8(u));
            if (u == kReplacement) continue;
            ++characters;
            ASSERT_EQ(utf8ToGbk(u), pair);
        }
    }
    // GBK assigns 21886 two-byte codes; leave room for the converter's edition.
    EXPECT_GT(characters, 21000);
}

// 50000 units with every seventh one an "x" (7143 of them, 42857 Chinese), so one-byte and
// two-byte output are interleaved throughout a long text.
TEST(CodePageTables, LongTextRoundTrips) {
    std::string utf8;
    for (int i = 0; i < 50000; ++i) utf8 += (i % 7 == 0) ? "x" : "题";
    EXPECT_EQ(gbkToUtf8(utf8ToGbk(utf8)), utf8);
}

#if NUMBRIO_HAVE_ICONV
// The table was generated from glibc's GBK converter: where the C library has
// one, every code and every character must convert as it does. Its own
// oddities are the only exceptions: it decodes the single byte 0x80 as the
// euro and writes the euro as that byte (which would pair with the next byte),
// and it drops the tag characters U+E0000..U+E007F; all of them are refused.
class IconvReference : public testing::Test {
  protected:
    // iconv_open returns (iconv_t)-1 when it has no such converter. GTEST_SKIP in SetUp skips the
    // body, but TearDown still runs, so TearDown checks each handle before closing it.
    void SetUp() override {
        toUtf8_ = iconv_open("UTF-8", "GBK");
        toGbk_ = iconv_open("GBK", "UTF-8");
        if (toUtf8_ == kNone || toGbk_ == kNone)
            GTEST_SKIP() << "the C library has no GBK converter";
    }
    void TearDown() override {
        if (toUtf8_ != kNone) iconv_close(toUtf8_);
        if (toGbk_ != kNone) iconv_close(toGbk_);
    }

    // What iconv makes of the whole input, or nothing when it refuses it.
    static bool convert(iconv_t cd, std::string in, std::string& out) {
        // Resets the shift state, because the same descriptor is reused for every pair or code
        // point.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        // The inputs here are a single pair or code point, so 16 bytes of output room is ample.
        std::array<char, 16> buf;
        char* inPtr = in.data();
        std::size_t inLeft = in.size();
        char* outPtr = buf.data();
        std::size_t outLeft = buf.size();
        // A return of -1 for any reason (invalid input, incomplete input or no room) counts as
        // refusal; a count of irreversible conversions still counts as success.
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
            return false;
        // The bytes written are the buffer size minus the room left over.
        out.assign(buf.data(), buf.size() - outLeft);
        return true;
    }

    // Declared static inline const rather than constexpr because reinterpret_cast is not allowed
    // in a constant expression.
    static inline const iconv_t kNone = reinterpret_cast<iconv_t>(-1);
    iconv_t toUtf8_ = kNone;
    iconv_t toGbk_ = kNone;
};

// A pair iconv refuses is expected as the replacement character, so gbkToUtf8 must refuse exactly
// the pairs iconv refuses and decode all the others identically.
TEST_F(IconvReference, EveryTwoByteCodeDecodesAsIconvDoes) {
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) continue;
            const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
            std::string expected;
            if (!convert(toUtf8_, pair, expected)) expected = kReplacement;
            ASSERT_EQ(gbkToUtf8(pair), expected) << std::hex << lead << " " << trail;
        }
    }
}

TEST_F(IconvReference, EveryCharacterEncodesAsIconvDoes) {
    for (std::uint32_t cp = 1; cp < 0x110000; ++cp) {
        if (cp >= 0xD800 && cp < 0xE000) continue;
        const bool refused = cp == 0x20AC || (cp >= 0xE0000 && cp <= 0xE007F);
        std::string expected;
        // Refusal by iconv and the listed exceptions both expect a single "?".
        if (refused || !convert(toGbk_, encodeUtf8(cp), expected)) expected = "?";
        ASSERT_EQ(utf8ToGbk(encodeUtf8(cp)), expected) << "U+" << std::hex << cp;
    }
}
#endif

// --- long texts that do not convert ------------------------------------------

// Every read of an edit box converts its whole text, pasted text included:
// a long run of what does not convert gives one replacement per character.
// bench/numbrio_bench_codepage times the same runs.
struct LongRow {
    const char* name;
    std::string unit;  // repeated to fill the text
    int repeats;
    // A plain function pointer, so a row can hold either utf8ToGbk or gbkToUtf8, both taking
    // std::string_view.
    std::string (*convert)(std::string_view);
    std::string convertedUnit;
};

class LongUnconvertibleText : public testing::TestWithParam<LongRow> {};

// Builds the input and the expected output side by side, one unit at a time.
TEST_P(LongUnconvertibleText, ReplacesEveryCharacter) {
    const LongRow& row = GetParam();
    std::string text;
    std::string expected;
    for (int i = 0; i < row.repeats; ++i) {
        text += row.unit;
        expected += row.convertedUnit;
    }
    EXPECT_EQ(row.convert(text), expected);
}

// Every row has a large input: 200000 emoji are 800000 bytes yet give only 200000 "?", while
// 800000 single 0xFF bytes give 800000 "?". The 500000 unassigned pairs are 1000000 bytes and give
// 500000 replacements of three bytes each.
INSTANTIATE_TEST_SUITE_P(
    Runs, LongUnconvertibleText,
    testing::Values(LongRow{"EmojiToGbk", "\xF0\x9F\x98\x80", 200000, utf8ToGbk, "?"},
                    LongRow{"BrokenUtf8ToGbk", "\xFF", 800000, utf8ToGbk, "?"},
                    LongRow{"UnassignedGbkToUtf8", "\xA2\xE3", 500000, gbkToUtf8, kReplacement}),
    rowName<LongRow>);

// --- arbitrary bytes ---------------------------------------------------------

TEST(CodePageArbitraryBytes, AlwaysGiveWellFormedOutput) {
    // The fixed seed gives every run the same 20000 inputs, so the round number in a failure
    // message reproduces the input.
    std::mt19937 gen(12345);
    std::uniform_int_distribution<int> byte(0, 255);
    // Lengths run from 0 to 40 inclusive, so empty input is among the cases.
    std::uniform_int_distribution<int> length(0, 40);
    for (int round = 0; round < 20000; ++round) {
        std::string bytes(static_cast<std::size_t>(length(gen)), '\0');
        for (char& c : bytes) c = static_cast<char>(byte(gen));
        SCOPED_TRACE(testing::Message() << "round " << round);

        // Any byte string read as GBK must come out as well-formed UTF-8.
        const std::string u = gbkToUtf8(bytes);
        ASSERT_TRUE(isWellFormedUtf8(u));

        // The same bytes read as UTF-8 are mostly malformed.
        const Text g = utf8ToGbk(bytes);
        // Steps over a whole pair whenever a byte is 0x80 or above and asserts that the second
        // byte exists, so the output never ends on a lone lead byte.
        for (std::size_t i = 0; i < g.size(); ++i) {
            if (static_cast<unsigned char>(g[i]) >= 0x80) {
                ASSERT_LT(i + 1, g.size());
                ++i;
            }
        }
        // No unit may grow: "?" is one byte for at least one input byte, and a pair comes from a
        // UTF-8 sequence of at least two bytes.
        ASSERT_LE(g.size(), bytes.size());
    }
}

}  // namespace
}  // namespace numbrio
