/*
 * Checks that joinTexts concatenates its parts byte for byte, with no separator added. Empty parts
 * and default string_views contribute nothing. Multibyte GBK text and embedded NUL bytes pass
 * through unchanged.
 */
#include "rules/text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "rules/codepage.h"

namespace numbrio {
namespace {

TEST(JoinTexts, PutsPartsTogetherUnchanged) {
    struct Case {
        const char* name;
        Text joined;
        Text expected;
    };
    // Each join runs while the table is built, and the loop below compares it under its case name.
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
    // The parts are "12", "=" and "34", so the joined text is "12=34" and nothing from the
    // surrounding question.
    EXPECT_EQ(joinTexts({question.substr(0, 2), question.substr(5), question.substr(3, 2)}),
              "12=34");
}

}  // namespace
}  // namespace numbrio
