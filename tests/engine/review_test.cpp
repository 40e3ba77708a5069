/*
 * Tests the wrong-answer list. wrongListText writes one GBK line per wrong record, and
 * toggleWrongList opens or closes the list through the fake window. Opening stretches the window
 * to 440, relabels the toggle and fills the list from the latest grading; closing returns the
 * window to 240 and leaves the text in place. Generating a drill closes an open list and disables
 * the toggle.
 */
#include "engine/review.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/grading.h"
#include "tests/engine/drill_fixture.h"

namespace numbrio::testing {
namespace {

using Lines = std::vector<std::string>;

// Entries are written as UTF-8 and converted to GBK before they reach the session.
struct WrongEntry {
    const char* question;
    const char* correct;
    const char* given;
};

struct ListCase {
    const char* name;
    std::vector<WrongEntry> entries;
    const char* text;
};

// Rows print as their names in failure messages.
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class WrongListText : public ::testing::TestWithParam<ListCase> {};

TEST_P(WrongListText, HasOneLinePerWrongQuestion) {
    DrillSession session;
    for (const WrongEntry& e : GetParam().entries) {
        session.wrongRecords.append({gbk(e.question), gbk(e.correct), gbk(e.given)});
    }
    const Text text = wrongListText(session);
    EXPECT_EQ(text, gbk(GetParam().text)) << gbkToUtf8(text);
}

// Each line is the question, =, the correct answer, four spaces, the label and the given answer,
// ending in CR LF. An unanswered line ends at the label, and a given answer is kept as typed, so
// 01 stays 01.
const ListCase kLists[] = {
    {"Empty", {}, ""},
    {"Answered", {{"7×8", "56", "54"}}, "7×8=56    你的答案54\r\n"},
    {"Unanswered", {{"9-3", "6", ""}}, "9-3=6    你的答案\r\n"},
    {"InListOrder",
     {{"7×8", "56", "54"}, {"12÷2", "6", ""}, {"1+0", "1", "01"}},
     "7×8=56    你的答案54\r\n12÷2=6    你的答案\r\n1+0=1    你的答案01\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Lists, WrongListText, ::testing::ValuesIn(kLists),
                         [](const auto& info) { return std::string(info.param.name); });

class Review : public DrillFixture {
  protected:
    // Seed 2: 8+4 answered 13, 9-4 left unanswered.
    void gradeWithTwoWrong() {
        generate(3);
        answer("1");
        answer("13");
        while (drill.session.remainingSeconds > 0) countdownTick(drill);
    }
};

const char* const kTwoWrong = "8+4=12    你的答案13\r\n9-4=5    你的答案\r\n";

TEST_F(Review, OpenStretchesTheWindowAndListsTheWrongAnswers) {
    gradeWithTwoWrong();
    ASSERT_TRUE(fake.enabled[Ctl::WrongListToggle]);
    forget();

    toggleWrongList(drill);

    EXPECT_EQ(fake.height, 440);
    EXPECT_EQ(fake.utf8(Ctl::WrongListToggle), "关闭错题");
    EXPECT_EQ(fake.texts[Ctl::WrongList], gbk(kTwoWrong));
}

TEST_F(Review, CloseShrinksTheWindowAndKeepsTheText) {
    gradeWithTwoWrong();
    toggleWrongList(drill);
    forget();

    toggleWrongList(drill);

    EXPECT_EQ(fake.height, 240);
    EXPECT_EQ(fake.utf8(Ctl::WrongListToggle), "列出错题");
    EXPECT_EQ(fake.texts[Ctl::WrongList], gbk(kTwoWrong)) << "kept, out of sight";
}

// A second grading leaves the closed list's text alone; only reopening rebuilds it, from the
// newest wrong records.
TEST_F(Review, ReopeningRebuildsFromTheLastGrading) {
    gradeWithTwoWrong();
    toggleWrongList(drill);
    toggleWrongList(drill);
    generate(1);  // 1+0, left unanswered
    while (drill.session.remainingSeconds > 0) countdownTick(drill);
    EXPECT_EQ(fake.texts[Ctl::WrongList], gbk(kTwoWrong));

    toggleWrongList(drill);

    EXPECT_EQ(fake.texts[Ctl::WrongList], gbk("1+0=1    你的答案\r\n"));
}

// With nothing wrong, the list still opens and stretches the window, showing no text.
TEST_F(Review, NoWrongAnswersOpensAnEmptyList) {
    generate(1);
    answer("1");
    handIn(drill);
    toggleWrongList(drill);
    EXPECT_EQ(fake.texts[Ctl::WrongList], "");
    EXPECT_EQ(fake.height, 440);
    EXPECT_EQ(fake.utf8(Ctl::WrongListToggle), "关闭错题");
}

TEST_F(Review, GeneratingWhileOpenClosesTheListAndKeepsItsText) {
    gradeWithTwoWrong();
    toggleWrongList(drill);

    generate(3);

    EXPECT_EQ(fake.height, 240);
    EXPECT_EQ(fake.utf8(Ctl::WrongListToggle), "列出错题");
    EXPECT_FALSE(fake.enabled[Ctl::WrongListToggle]);
    EXPECT_EQ(fake.texts[Ctl::WrongList], gbk(kTwoWrong));
}

}  // namespace
}  // namespace numbrio::testing
