#include "rules/text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "rules/codepage.h"

namespace numbrio {
namespace {

struct EqualsRow {
    const char* name;
    std::string a;
    std::string b;
    bool equal;
};

class TextEquals : public testing::TestWithParam<EqualsRow> {};

TEST_P(TextEquals, ComparesBytes) {
    EXPECT_EQ(textEquals(GetParam().a, GetParam().b), GetParam().equal);
    EXPECT_EQ(textEquals(GetParam().b, GetParam().a), GetParam().equal);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextEquals,
    testing::Values(EqualsRow{"BothEmpty", "", "", true}, EqualsRow{"Same", "7", "7", true},
                    EqualsRow{"SameChinese", gbk("出题"), "\xB3\xF6\xCC\xE2", true},
                    EqualsRow{"EmptyAndSpace", "", " ", false},
                    EqualsRow{"TrailingSpace", "7", "7 ", false},
                    EqualsRow{"LeadingSpace", "7", " 7", false},
                    EqualsRow{"LeadingZero", "7", "07", false},
                    EqualsRow{"DecimalPart", "7", "7.0", false},
                    EqualsRow{"FullWidthSeven", "7", "\xA3\xB7", false},
                    EqualsRow{"Case", "a", "A", false}, EqualsRow{"Prefix", "12", "123", false},
                    EqualsRow{"AfterNul",
                              std::string("1\0"
                                          "2",
                                          3),
                              std::string("1\0"
                                          "3",
                                          3),
                              false},
                    EqualsRow{"NulAgainstShorter", std::string("1\0", 2), "1", false}),
    [](const testing::TestParamInfo<EqualsRow>& info) { return std::string(info.param.name); });

TEST(TextEqualsAbsent, DefaultStringEqualsEmptyLiteral) {
    EXPECT_TRUE(textEquals(Text(), ""));
    EXPECT_TRUE(textEquals(std::string_view(), ""));
}

TEST(JoinTexts, PutsPartsTogetherUnchanged) {
    struct Case {
        const char* name;
        Text joined;
        Text expected;
    };
    const Case cases[] = {
        {"Nothing", joinTexts({}), ""},
        {"OnlyEmpty", joinTexts({"", std::string_view()}), ""},
        {"EmptyPartsVanish", joinTexts({"a", "", "b", std::string_view()}), "ab"},
        {"NoSeparator", joinTexts({"1", "+", "2", "="}), "1+2="},
        {"GbkBytesIntact", joinTexts({gbk("第"), "3", gbk("题")}), gbk("第3题")},
        {"EmbeddedNul", joinTexts({std::string_view("a\0", 2), "b"}), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.joined, c.expected);
    }
}

// A part may be a view into a longer text; only its own bytes are joined.
TEST(JoinTexts, TakesOnlyEachPartsOwnBytes) {
    const std::string_view question = "12+34=";
    EXPECT_EQ(joinTexts({question.substr(0, 2), question.substr(5), question.substr(3, 2)}),
              "12=34");
}

}  // namespace
}  // namespace numbrio
