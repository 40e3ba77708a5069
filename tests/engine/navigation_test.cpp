/*
 * Tests moving through a drill and answering its questions with the fixture's fake window. goNext
 * and goPrevious stop at the ends and disable the button used there. A question with a stored
 * answer shows it in revise mode; one without shows an empty box in answer mode. Enter in the
 * answer box stores the text and, in answer mode, counts the question once and moves on. Changing
 * the count box or the settings mid-drill only sizes the next generated drill.
 */
#include "engine/navigation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/grading.h"
#include "engine/settings.h"
#include "engine/startup.h"
#include "tests/engine/drill_fixture.h"

namespace numbrio::testing {
namespace {

using Lines = std::vector<std::string>;

// The caption is built from GBK bytes; negative numbers are not checked and print with their minus
// signs.
TEST(QuestionNumberCaption, JoinsWithTheFullWidthComma) {
    // 第 3 题 ， 共 10 题
    const std::string expected =
        std::string("\xB5\xDA") + "3" + "\xCC\xE2" + "\xA3\xAC" + "\xB9\xB2" + "10" + "\xCC\xE2";
    EXPECT_EQ(questionNumberCaption(3, 10), expected);
    EXPECT_EQ(gbkToUtf8(questionNumberCaption(-3, -3)), "第-3题，共-3题");
}

// --- Moving between questions ----------------------------------------------

enum class Move { Previous, Next };

// Expected index and button states after one move.
struct Step {
    Move move;
    std::int32_t index;
    bool previousEnabled, nextEnabled;
};

using Navigation = DrillFixture;

// A button is disabled only when it is used at its boundary; every move
// enables the other one.
TEST_F(Navigation, WalksThreeQuestions) {
    generate(3);
    const Lines questions = {"1+0", "8+4", "9-4"};
    ASSERT_EQ(questionsOf(drill.session.records), questions);
    EXPECT_FALSE(fake.enabled[Ctl::Previous]);
    EXPECT_TRUE(fake.enabled[Ctl::Next]);

    // Next at question 3 and Previous at question 1 leave the index alone and disable that button.
    const Step walk[] = {
        {Move::Next, 2, true, true},     {Move::Next, 3, true, true},
        {Move::Next, 3, true, false},    {Move::Previous, 2, true, true},
        {Move::Previous, 1, true, true}, {Move::Previous, 1, false, true},
        {Move::Next, 2, true, true},
    };
    int n = 0;
    for (const Step& step : walk) {
        SCOPED_TRACE("step " + std::to_string(++n));
        step.move == Move::Next ? goNext(drill) : goPrevious(drill);
        EXPECT_EQ(drill.session.currentIndex, step.index);
        EXPECT_EQ(fake.enabled[Ctl::Previous], step.previousEnabled);
        EXPECT_EQ(fake.enabled[Ctl::Next], step.nextEnabled);
        EXPECT_EQ(fake.utf8(Ctl::QuestionNumber), "第" + std::to_string(step.index) + "题，共3题");
        EXPECT_EQ(fake.utf8(Ctl::Question), questions[static_cast<std::size_t>(step.index - 1)]);
        // Nothing is answered, so every question shows an empty box in answer mode.
        EXPECT_EQ(fake.utf8(Ctl::AnswerBox), "");
        EXPECT_EQ(fake.utf8(Ctl::Answer), "答题");
    }
}

// --- Answer and revise modes -----------------------------------------------

TEST_F(Navigation, AnswerStoresCountsRefocusesThenMovesOn) {
    generate(3);
    fake.type(Ctl::AnswerBox, "1");
    forget();

    // Enter with 1 in the box stores it, counts the question, moves to question 2 and puts the
    // focus back in the answer box.
    answerBoxKeyDown(drill, kEnterKey);

    EXPECT_EQ(givenAnswersOf(drill.session.records), Lines({"1", "", ""}));
    EXPECT_EQ(answeredCount(drill.session), 1);
    EXPECT_EQ(drill.session.currentIndex, 2);
    EXPECT_EQ(fake.focus, Ctl::AnswerBox);
    EXPECT_TRUE(fake.enabled[Ctl::Previous]);
    EXPECT_EQ(fake.utf8(Ctl::QuestionNumber), "第2题，共3题");
    EXPECT_EQ(fake.utf8(Ctl::Question), "8+4");
    EXPECT_EQ(fake.utf8(Ctl::AnswerBox), "");
    EXPECT_EQ(fake.utf8(Ctl::Answer), "答题");
}

TEST_F(Navigation, StoresTheAnswerExactlyAsTyped) {
    generate(1);
    // Spaces and a full-width digit are kept, so the stored text is the GBK form of exactly what
    // was typed.
    answer(" ０1 ");
    EXPECT_EQ(drill.session.records.at(1).givenAnswer, gbk(" ０1 "));
}

// After the last of three answers the index stays at 3, and the question turns to revise mode
// showing its answer.
TEST_F(Navigation, LastAnswerStaysOnTheLastQuestionInReviseMode) {
    generate(3);
    answer("1");
    answer("12");
    answer("5");

    EXPECT_EQ(drill.session.currentIndex, 3);
    EXPECT_EQ(answeredCount(drill.session), 3);
    EXPECT_FALSE(fake.enabled[Ctl::Next]);
    EXPECT_EQ(fake.utf8(Ctl::AnswerBox), "5");
    EXPECT_EQ(fake.utf8(Ctl::Answer), "修改");

    // Enter now only stores the box again.
    fake.type(Ctl::AnswerBox, "6");
    forget();
    answerBoxKeyDown(drill, kEnterKey);
    EXPECT_EQ(givenAnswersOf(drill.session.records), Lines({"1", "12", "6"}));
    EXPECT_EQ(answeredCount(drill.session), 3);
    EXPECT_EQ(drill.session.currentIndex, 3);
    // Storing again in revise mode logs nothing and does not count twice.
    EXPECT_TRUE(fake.log.empty());
}

// A one-question drill disables both moves and turns straight to revise mode.
TEST_F(Navigation, OneQuestionDrillAnswered) {
    generate(1);
    answer("1");
    EXPECT_EQ(drill.session.currentIndex, 1);
    EXPECT_FALSE(fake.enabled[Ctl::Previous]);
    EXPECT_FALSE(fake.enabled[Ctl::Next]);
    EXPECT_EQ(fake.utf8(Ctl::AnswerBox), "1");
    EXPECT_EQ(fake.utf8(Ctl::Answer), "修改");
}

// Back at an answered question, submitAnswer only replaces the stored text: there is no move, the
// count is unchanged and nothing is logged.
TEST_F(Navigation, ReviseStoresOnlyAndStays) {
    generate(3);
    answer("1");
    goPrevious(drill);
    EXPECT_EQ(fake.utf8(Ctl::AnswerBox), "1");
    EXPECT_EQ(fake.utf8(Ctl::Answer), "修改");
    fake.type(Ctl::AnswerBox, "7");
    forget();

    submitAnswer(drill);

    EXPECT_EQ(givenAnswersOf(drill.session.records), Lines({"7", "", ""}));
    EXPECT_EQ(answeredCount(drill.session), 1);
    EXPECT_EQ(drill.session.currentIndex, 1);
    EXPECT_TRUE(fake.log.empty());
    EXPECT_TRUE(fake.messages.empty());
}

// A question counts once, however often it is emptied and answered again.
TEST_F(Navigation, AnswerEmptiedThenAnsweredAgainCountsOnce) {
    // Emptying in revise mode stores an empty text but keeps the count at 1; coming back shows
    // answer mode, and answering again moves on without counting a second time.
    generate(3);
    answer("1");
    goPrevious(drill);
    answer("");  // revise mode: stored silently, no message
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(givenAnswersOf(drill.session.records), Lines({"", "", ""}));
    EXPECT_EQ(answeredCount(drill.session), 1);

    goNext(drill);
    goPrevious(drill);
    EXPECT_EQ(fake.utf8(Ctl::Answer), "答题");
    answer("1");
    EXPECT_EQ(answeredCount(drill.session), 1);
    EXPECT_EQ(drill.session.currentIndex, 2);
    EXPECT_EQ(givenAnswersOf(drill.session.records), Lines({"1", "", ""}));
}

// Enter on an empty box in answer mode only shows the prompt under a blank title and changes no
// state.
TEST_F(Navigation, EmptyAnswerInAnswerModeOnlyAsks) {
    generate(3);
    const DrillState before = state();
    forget();

    answerBoxKeyDown(drill, kEnterKey);

    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "请输入答案");
    EXPECT_EQ(fake.messages[0].buttons, MessageButtons::OkOnly);
    EXPECT_EQ(fake.messages[0].title, "") << "a blank title bar, not the default title";
    EXPECT_EQ(fake.log, Lines({"message 请输入答案"}));
    expectSameState(before, state());
}

TEST_F(Navigation, OtherKeysSubmitNothing) {
    generate(3);
    fake.type(Ctl::AnswerBox, "1");
    forget();
    // Keys other than kEnterKey, among them 13+256 and -13, do nothing at all.
    for (const std::int32_t key : {0, 10, 65, 13 + 256, -13}) {
        SCOPED_TRACE("key " + std::to_string(key));
        answerBoxKeyDown(drill, key);
    }
    EXPECT_TRUE(fake.log.empty());
    EXPECT_EQ(answeredCount(drill.session), 0);
}

// --- The count box changed during a drill ----------------------------------

struct CountChangeCase {
    const char* name;
    const char* count;     // typed into the count box, or stored by the settings window
    bool throughSettings;  // OK in the settings window from the menu
    const char* refusal;   // of the next generation; null: it builds `count` questions
};

void PrintTo(const CountChangeCase& c, std::ostream* os) { *os << c.name; }

class CountChangedDuringADrill : public DrillFixture,
                                 public ::testing::WithParamInterface<CountChangeCase> {
  protected:
    // Either types the count straight into the count box, or opens the settings window with a
    // hook. The hook fills the form from the current settings, swaps in the count and reports
    // whether applySettings stored it. It holds c by reference, which lives for the whole test.
    void changeCount(const CountChangeCase& c) {
        if (!c.throughSettings) {
            fake.type(Ctl::CountBox, c.count);
            return;
        }
        fake.onSettings = [&] {
            SettingsForm form = fillSettings(drill.settings);
            form.questionCount = gbk(c.count);
            return applySettings(form, drill.settings, fake) == SettingsOutcome::Stored;
        };
        openSettings(drill);
    }
};

// The count box and the settings choose the next drill; the drill on show
// keeps its size for navigation, hand-in, grading and the report.
TEST_P(CountChangedDuringADrill, OnlyTheNextDrillHasTheNewSize) {
    const CountChangeCase& c = GetParam();
    // Two of three are answered, leaving question 3 on show, before the count changes.
    generate(3);
    answer("1");
    answer("12");  // two of three answered, question 3 on show
    changeCount(c);
    EXPECT_EQ(fake.utf8(Ctl::CountBox), c.count) << "the box shows the next drill's size";

    // Navigation, the refusal and grading below still use three questions.
    goNext(drill);
    EXPECT_EQ(drill.session.currentIndex, 3);
    EXPECT_FALSE(fake.enabled[Ctl::Next]);
    EXPECT_EQ(fake.utf8(Ctl::QuestionNumber), "第3题，共3题");
    EXPECT_EQ(fake.utf8(Ctl::Question), "9-4");
    for (int i = 0; i < 3; ++i) goPrevious(drill);
    EXPECT_EQ(drill.session.currentIndex, 1);
    EXPECT_FALSE(fake.enabled[Ctl::Previous]);
    EXPECT_EQ(fake.utf8(Ctl::QuestionNumber), "第1题，共3题");
    EXPECT_EQ(fake.utf8(Ctl::AnswerBox), "1");

    handIn(drill);
    ASSERT_FALSE(fake.messages.empty());
    EXPECT_EQ(fake.messages.back().text, "你还有1题没做，不可以交卷！");
    EXPECT_TRUE(fake.reports.empty());

    goNext(drill);
    goNext(drill);
    answer("6");  // 9-4: the last question wrong, so that grading must reach it
    EXPECT_EQ(givenAnswersOf(drill.session.records), Lines({"1", "12", "6"}));
    handIn(drill);
    ASSERT_EQ(fake.reports.size(), 1u);
    EXPECT_EQ(questionsOf(drill.session.wrongRecords), Lines({"9-4"}));
    // One wrong out of three gives 100 - 100/3, which the report shows rounded as 66.7.
    EXPECT_EQ(drill.session.score, 100.0 - 100.0 / 3);
    const ReportContent& report = fake.reports[0];
    EXPECT_EQ(gbkToUtf8(report.questionCount), "3");
    EXPECT_EQ(gbkToUtf8(report.answeredCount), "3");
    EXPECT_EQ(gbkToUtf8(report.rightCount), "2");
    EXPECT_EQ(gbkToUtf8(report.wrongCount), "1");
    EXPECT_EQ(gbkToUtf8(report.score), "66.7");

    // Only the next generation's messages are checked: a refusal keeps the three old records, and
    // otherwise the new drill has the changed count.
    fake.messages.clear();
    generateDrill(drill);
    if (c.refusal != nullptr) {
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text, c.refusal);
        EXPECT_EQ(drill.session.records.length(), 3);
    } else {
        EXPECT_TRUE(fake.messages.empty());
        EXPECT_EQ(drill.session.records.length(), std::stoi(c.count));
        EXPECT_EQ(fake.utf8(Ctl::QuestionNumber), std::string("第1题，共") + c.count + "题");
    }
}

// Zero and negative counts share one refusal, and 100001 is over the limit; counts at or below the
// two already answered still build.
const CountChangeCase kCountChanges[] = {
    {"Zero", "0", false, "题目数不可为0"},
    {"OneBelowTheAnswered", "1", false, nullptr},
    {"TwoAsManyAsAnswered", "2", false, nullptr},
    {"Negative", "-3", false, "题目数不可为0"},
    {"Larger", "5", false, nullptr},
    {"BeyondTheLargestDrill", "100001", false, "题目数不可超过100000"},
    {"SettingsStoreTwenty", "20", true, nullptr},
    {"SettingsStoreZero", "0", true, "题目数不可为0"},
};

INSTANTIATE_TEST_SUITE_P(Counts, CountChangedDuringADrill, ::testing::ValuesIn(kCountChanges),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace numbrio::testing
