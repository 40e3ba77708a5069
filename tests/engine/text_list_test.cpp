#include "engine/text_list.h"

#include <gtest/gtest.h>

#include <string>

namespace numbrio::testing {
namespace {

// Positions outside 1..length read as the empty text and are never written,
// so a count that drifted from the lists cannot reach outside them.
TEST(TextList, StaysWithinOneToLength) {
    TextList list;
    list.append("a");
    list.append("b");
    list.append("");
    ASSERT_EQ(list.length(), 3);

    const struct {
        int position;
        const char* text;
        bool held;
    } reads[] = {{1, "a", true}, {2, "b", true}, {3, "", true},
                 {0, "", false}, {4, "", false}, {-1, "", false}};
    for (const auto& r : reads) {
        SCOPED_TRACE("position " + std::to_string(r.position));
        EXPECT_EQ(list.at(r.position), r.text);
        EXPECT_EQ(list.holds(r.position), r.held);
        if (!r.held) list.replace(r.position, "x");
    }
    EXPECT_EQ(list.length(), 3);
    EXPECT_EQ(list.at(1), "a");
    EXPECT_EQ(list.at(2), "b");
    EXPECT_EQ(list.at(3), "");
}

TEST(TextList, ReplaceAndClear) {
    TextList list;
    std::string source = "12";
    list.append(source);
    source[0] = '9';
    EXPECT_EQ(list.at(1), "12") << "the list keeps its own copy";

    list.replace(1, "");
    EXPECT_EQ(list.at(1), "");
    EXPECT_EQ(list.length(), 1);

    list.clear();
    EXPECT_EQ(list.length(), 0);
    EXPECT_EQ(list.at(1), "");
    list.append("x");
    EXPECT_EQ(list.at(1), "x");
}

// The count box may hold a negative count, which must not reach the vector's
// reserve as a huge size.
TEST(TextList, ReservingForANegativeCountIsHarmless) {
    TextList list;
    list.append("a");
    EXPECT_NO_THROW(list.reserve(-3));
    EXPECT_EQ(list.length(), 1);
    EXPECT_EQ(list.at(1), "a");
}

}  // namespace
}  // namespace numbrio::testing
