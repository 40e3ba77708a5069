#include "engine/question_records.h"

#include <gtest/gtest.h>

#include <string>

namespace numbrio::testing {
namespace {

QuestionRecord record(const char* question) { return {question, "2", "", false}; }

// Positions outside 1..length read as an empty record and are never written,
// so a count that drifted from the drill's length cannot reach outside it.
TEST(QuestionRecords, StayWithinOneToLength) {
    QuestionRecords records;
    records.append(record("a"));
    records.append(record("b"));
    records.append(record(""));
    ASSERT_EQ(records.length(), 3);

    const struct {
        int position;
        const char* question;
        bool held;
    } reads[] = {{1, "a", true}, {2, "b", true}, {3, "", true},
                 {0, "", false}, {4, "", false}, {-1, "", false}};
    for (const auto& r : reads) {
        SCOPED_TRACE("position " + std::to_string(r.position));
        EXPECT_EQ(records.at(r.position).question, r.question);
        EXPECT_EQ(records.holds(r.position), r.held);
        EXPECT_EQ(records.find(r.position) != nullptr, r.held);
        if (!r.held) EXPECT_EQ(records.at(r.position), QuestionRecord{});
    }
    EXPECT_EQ(records.length(), 3);
    EXPECT_EQ(records.at(1).question, "a");
    EXPECT_EQ(records.at(2).question, "b");
    EXPECT_EQ(records.at(3).question, "");
}

TEST(QuestionRecords, ChangeAndClear) {
    QuestionRecords records;
    std::string source = "12";
    records.append({"7+5", source});
    source[0] = '9';
    EXPECT_EQ(records.at(1).correctAnswer, "12") << "the record keeps its own copy";

    records.find(1)->givenAnswer = "12";
    EXPECT_TRUE(records.at(1).right());
    records.find(1)->givenAnswer = "";
    EXPECT_FALSE(records.at(1).right());
    EXPECT_EQ(records.length(), 1);

    records.clear();
    EXPECT_EQ(records.length(), 0);
    EXPECT_EQ(records.at(1).question, "");
    records.append(record("x"));
    EXPECT_EQ(records.at(1).question, "x");
}

// The count box may hold a negative count, which must not reach the vector's
// reserve as a huge size.
TEST(QuestionRecords, ReservingForANegativeCountIsHarmless) {
    QuestionRecords records;
    records.append(record("a"));
    EXPECT_NO_THROW(records.reserve(-3));
    EXPECT_EQ(records.length(), 1);
    EXPECT_EQ(records.at(1).question, "a");
}

}  // namespace
}  // namespace numbrio::testing
