#include "engine/navigation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/drill_fixture.h"

namespace numbrio::testing {
namespace {

using Lines = std::vector<std::string>;

TEST(QuestionNumberCaption, JoinsWithTheFullWidthComma) {
    // 第 3 题 ， 共 10 题
    const std::string expected =
        std::string("\xB5\xDA") + "3" + "\xCC\xE2" + "\xA3\xAC" + "\xB9\xB2" + "10" + "\xCC\xE2";
    EXPECT_EQ(questionNumberCaption(3, 10), expected);
    EXPECT_EQ(gbkToUtf8(questionNumberCaption(-3, -3)), "第-3题，共-3题");
}

// --- Moving between questions ----------------------------------------------

enum class Move { Previous, Next };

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
    ASSERT_EQ(list(drill.session.questions), questions);
    EXPECT_FALSE(fake.enabled[Ctl::Button1]);
    EXPECT_TRUE(fake.enabled[Ctl::Button2]);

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
        EXPECT_EQ(fake.enabled[Ctl::Button1], step.previousEnabled);
        EXPECT_EQ(fake.enabled[Ctl::Button2], step.nextEnabled);
        EXPECT_EQ(fake.utf8(Ctl::Label1), "第" + std::to_string(step.index) + "题，共3题");
        EXPECT_EQ(fake.utf8(Ctl::Label4), questions[static_cast<std::size_t>(step.index - 1)]);
        EXPECT_EQ(fake.utf8(Ctl::Edit2), "");
        EXPECT_EQ(fake.utf8(Ctl::Button6), "答题");
    }
}

// --- Answer and revise modes -----------------------------------------------

TEST_F(Navigation, AnswerStoresCountsRefocusesThenMovesOn) {
    generate(3);
    fake.type(Ctl::Edit2, "1");
    forget();

    answerBoxKeyDown(drill, kEnterKey, 0);

    EXPECT_EQ(list(drill.session.userAnswers), Lines({"1", "", ""}));
    EXPECT_EQ(drill.session.answeredCount, 1);
    EXPECT_EQ(fake.log, Lines({"focus Edit2", "enable Button1", "text Label1 第2题，共3题",
                               "text Label4 8+4", "text Edit2 ", "text Button6 答题"}));
}

TEST_F(Navigation, StoresTheAnswerExactlyAsTyped) {
    generate(1);
    answer(" ０1 ");
    EXPECT_EQ(drill.session.userAnswers.at(1), gbk(" ０1 "));
}

TEST_F(Navigation, LastAnswerStaysOnTheLastQuestionInReviseMode) {
    generate(3);
    answer("1");
    answer("12");
    answer("5");

    EXPECT_EQ(drill.session.currentIndex, 3);
    EXPECT_EQ(drill.session.answeredCount, 3);
    EXPECT_FALSE(fake.enabled[Ctl::Button2]);
    EXPECT_EQ(fake.utf8(Ctl::Edit2), "5");
    EXPECT_EQ(fake.utf8(Ctl::Button6), "修改");

    // Enter now only stores the box again.
    fake.type(Ctl::Edit2, "6");
    forget();
    answerBoxKeyDown(drill, kEnterKey, 0);
    EXPECT_EQ(list(drill.session.userAnswers), Lines({"1", "12", "6"}));
    EXPECT_EQ(drill.session.answeredCount, 3);
    EXPECT_EQ(drill.session.currentIndex, 3);
    EXPECT_TRUE(fake.log.empty());
}

TEST_F(Navigation, OneQuestionDrillAnswered) {
    generate(1);
    answer("1");
    EXPECT_EQ(drill.session.currentIndex, 1);
    EXPECT_FALSE(fake.enabled[Ctl::Button1]);
    EXPECT_FALSE(fake.enabled[Ctl::Button2]);
    EXPECT_EQ(fake.utf8(Ctl::Edit2), "1");
    EXPECT_EQ(fake.utf8(Ctl::Button6), "修改");
}

TEST_F(Navigation, ReviseStoresOnlyAndStays) {
    generate(3);
    answer("1");
    goPrevious(drill);
    EXPECT_EQ(fake.utf8(Ctl::Edit2), "1");
    EXPECT_EQ(fake.utf8(Ctl::Button6), "修改");
    fake.type(Ctl::Edit2, "7");
    forget();

    submitAnswer(drill);

    EXPECT_EQ(list(drill.session.userAnswers), Lines({"7", "", ""}));
    EXPECT_EQ(drill.session.answeredCount, 1);
    EXPECT_EQ(drill.session.currentIndex, 1);
    EXPECT_TRUE(fake.log.empty());
    EXPECT_TRUE(fake.messages.empty());
}

// answeredCount counts entries in answer mode, not answered questions.
TEST_F(Navigation, AnswerRevisedToEmptyIsAnsweredAndCountedAgain) {
    generate(3);
    answer("1");
    goPrevious(drill);
    answer("");  // revise mode: stored silently, no message
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(list(drill.session.userAnswers), Lines({"", "", ""}));
    EXPECT_EQ(drill.session.answeredCount, 1);

    goNext(drill);
    goPrevious(drill);
    EXPECT_EQ(fake.utf8(Ctl::Button6), "答题");
    answer("1");
    EXPECT_EQ(drill.session.answeredCount, 2);
    EXPECT_EQ(drill.session.currentIndex, 2);
}

TEST_F(Navigation, EmptyAnswerInAnswerModeOnlyAsks) {
    generate(3);
    const DrillState before = state();
    forget();

    answerBoxKeyDown(drill, kEnterKey, 0);

    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "请输入答案");
    EXPECT_EQ(fake.messages[0].buttons, OkOnly);
    EXPECT_EQ(fake.messages[0].title, "") << "a blank title bar, not the default title";
    EXPECT_EQ(fake.log, Lines({"message 请输入答案"}));
    expectSameState(before, state());
}

// Only the key code counts; the key still reaches the box afterwards.
TEST_F(Navigation, EnterSubmitsWhateverShiftKeysAreHeld) {
    for (const std::int32_t shift : {0, 1, 2, 4, 7}) {
        SCOPED_TRACE("shift state " + std::to_string(shift));
        generate(3);
        fake.type(Ctl::Edit2, "1");
        answerBoxKeyDown(drill, kEnterKey, shift);
        EXPECT_EQ(drill.session.answeredCount, 1);
        EXPECT_EQ(drill.session.currentIndex, 2);
    }
}

TEST_F(Navigation, OtherKeysSubmitNothing) {
    generate(3);
    fake.type(Ctl::Edit2, "1");
    forget();
    for (const std::int32_t key : {0, 10, 65, 13 + 256, -13}) {
        SCOPED_TRACE("key " + std::to_string(key));
        answerBoxKeyDown(drill, key, 0);
    }
    EXPECT_TRUE(fake.log.empty());
    EXPECT_EQ(drill.session.answeredCount, 0);
}

// --- The count box changed during a drill ----------------------------------

TEST_F(Navigation, CountZeroLeavesTheQuestionOnShow) {
    generate(3);
    answer("1");
    fake.type(Ctl::Edit3, "0");
    forget();

    goNext(drill);

    EXPECT_EQ(drill.session.currentIndex, 0);
    EXPECT_FALSE(fake.enabled[Ctl::Button2]);
    EXPECT_EQ(fake.log,
              Lines({"disable Button2", "text Label1 第0题，共0题", "text Button6 答题"}));
    EXPECT_EQ(fake.utf8(Ctl::Label4), "8+4");

    // The answer button follows whatever the box holds.
    fake.type(Ctl::Edit2, "9");
    refreshAnswerButton(drill);
    EXPECT_EQ(fake.utf8(Ctl::Button6), "修改");
}

TEST_F(Navigation, OutsideTheListsAnswerModeStoresCountsAndMovesNothing) {
    generate(3);
    fake.type(Ctl::Edit3, "0");
    goNext(drill);  // question 0, answer mode, empty box
    fake.type(Ctl::Edit2, "9");
    const DrillState before = state();
    forget();

    submitAnswer(drill);

    EXPECT_TRUE(fake.log.empty());
    expectSameState(before, state());

    // The empty-box message comes before the bounds are looked at.
    fake.type(Ctl::Edit2, "");
    forget();
    submitAnswer(drill);
    EXPECT_EQ(fake.log, Lines({"message 请输入答案"}));
}

TEST_F(Navigation, LargerCountWalksPastTheListsShowingNothing) {
    generate(3);
    fake.type(Ctl::Edit3, "5");
    goNext(drill);
    goNext(drill);
    answer("5");  // question 3 is stored and counted, then on to 4

    EXPECT_EQ(list(drill.session.userAnswers), Lines({"", "", "5"}));
    EXPECT_EQ(drill.session.answeredCount, 1);
    EXPECT_EQ(drill.session.currentIndex, 4);
    EXPECT_EQ(fake.utf8(Ctl::Label1), "第4题，共5题");
    EXPECT_EQ(fake.utf8(Ctl::Label4), "9-4");
    EXPECT_EQ(fake.utf8(Ctl::Edit2), "5");
    EXPECT_EQ(fake.utf8(Ctl::Button6), "修改");

    // Revise mode at 4: there is no slot to replace.
    const DrillState before = state();
    submitAnswer(drill);
    expectSameState(before, state());

    goNext(drill);
    EXPECT_EQ(drill.session.currentIndex, 5);
    goNext(drill);
    EXPECT_EQ(drill.session.currentIndex, 5);
    EXPECT_FALSE(fake.enabled[Ctl::Button2]);
    EXPECT_EQ(drill.session.questions.length(), 3);
    EXPECT_EQ(drill.session.userAnswers.length(), 3);
}

TEST_F(Navigation, SmallerCountStopsBeforeTheLastQuestions) {
    generate(3);
    fake.type(Ctl::Edit3, "2");
    goNext(drill);
    goNext(drill);
    EXPECT_EQ(drill.session.currentIndex, 2);
    EXPECT_FALSE(fake.enabled[Ctl::Button2]);
    EXPECT_EQ(fake.utf8(Ctl::Label4), "8+4");

    answer("12");
    EXPECT_EQ(drill.session.currentIndex, 2);
    EXPECT_EQ(list(drill.session.userAnswers), Lines({"", "12", ""}));
    EXPECT_EQ(fake.utf8(Ctl::Button6), "修改");
}

TEST_F(Navigation, NegativeCountThenBackToTheFirstQuestion) {
    generate(3);
    fake.type(Ctl::Edit3, "-3");
    goNext(drill);
    EXPECT_EQ(drill.session.currentIndex, -3);
    EXPECT_EQ(fake.utf8(Ctl::Label1), "第-3题，共-3题");
    EXPECT_EQ(fake.utf8(Ctl::Label4), "1+0");

    answer("4");
    EXPECT_EQ(list(drill.session.userAnswers), Lines({"", "", ""}));
    EXPECT_EQ(drill.session.answeredCount, 0);

    goPrevious(drill);
    EXPECT_EQ(drill.session.currentIndex, 1);
    EXPECT_FALSE(fake.enabled[Ctl::Button1]);
    EXPECT_EQ(fake.utf8(Ctl::Label4), "1+0");
    EXPECT_EQ(fake.utf8(Ctl::Edit2), "");
}

}  // namespace
}  // namespace numbrio::testing
