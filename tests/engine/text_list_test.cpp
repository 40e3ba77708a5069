#include "engine/text_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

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

// Replacements that grow, shrink, or copy another element of the same list
// (or the element itself) leave every other text as it was. Checked against
// a plain vector of strings.
TEST(TextList, ReplacementsKeepEveryOtherText) {
    TextList list;
    std::vector<std::string> model;
    for (int i = 0; i < 50; ++i) {
        model.push_back(std::to_string(i * 37));
        list.append(model.back());
    }
    std::uint32_t state = 7;
    const auto next = [&state](std::uint32_t bound) {
        state = state * 214013u + 2531011u;
        return (state >> 16) % bound;
    };
    for (int step = 0; step < 20000; ++step) {
        const int position = static_cast<int>(next(50)) + 1;
        std::string text;
        switch (next(4)) {
            case 0:
                text = "";
                break;
            case 1:
                text = std::string(next(300), static_cast<char>('a' + next(26)));
                break;
            case 2:
                text = std::string(list.at(static_cast<int>(next(50)) + 1));
                break;
            default:
                text = std::to_string(step);
                break;
        }
        if (next(5) == 0) {
            // Straight from another element of the same list.
            const int source = static_cast<int>(next(50)) + 1;
            text = model[static_cast<std::size_t>(source - 1)];
            list.replace(position, list.at(source));
        } else {
            list.replace(position, text);
        }
        model[static_cast<std::size_t>(position - 1)] = text;
    }
    ASSERT_EQ(list.length(), 50);
    for (int i = 1; i <= 50; ++i)
        EXPECT_EQ(list.at(i), model[static_cast<std::size_t>(i - 1)]) << i;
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
