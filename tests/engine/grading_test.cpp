/*
 * Drives whole drills through DrillFixture and checks how they end: by the countdown running out,
 * or by a hand-in that is refused, declined or confirmed. Each test generates questions and
 * answers them through the fixture's helpers. It then reads back what the fake window recorded
 * (its boxes, log, label texts, colours and enabled states) together with the session's score and
 * wrong lists. fake.onMessage decides how each box closes and can tick the countdown while a box
 * is open, which pins what happens when a time-out lands inside a hand-in box. Parameterised rows
 * fix exact scores and the byte-for-byte answer comparison.
 */
#include "engine/grading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/engine/drill_fixture.h"

namespace numbrio::testing {
namespace {

using Lines = std::vector<std::string>;

// Box texts as the fake records them; the time-up text keeps its CRLF between its two lines.
const char* const kTimeUp = "时间到了！\r\n自动交卷！";
const char* const kConfirm = "你确认交卷吗？";

class Grading : public DrillFixture {
  protected:
    // Ticks until no time is left, and the tick that reaches zero grades the drill; with no time
    // left the loop does nothing.
    void runOutOfTime() {
        while (drill.session.remainingSeconds > 0) countdownTick(drill);
    }
    // Counts exact matches in the fake's log, to show an effect happened once and not again.
    long logged(const std::string& entry) const {
        return std::count(fake.log.begin(), fake.log.end(), entry);
    }
};

// --- Countdown ---------------------------------------------------------------

TEST_F(Grading, CountsDownTurnsRedAtTenAndTimesOut) {
    // Ten questions give 40 seconds; three give 12 in the tests below, which is four seconds a
    // question.
    generate(10);
    ASSERT_EQ(drill.session.remainingSeconds, 40);

    // Ticks 1 to 39 leave 39 down to 1 seconds; the label stays visible and is red from 10 on.
    for (int left = 39; left >= 1; --left) {
        SCOPED_TRACE(left);
        countdownTick(drill);
        EXPECT_EQ(fake.utf8(Ctl::Countdown), "剩余时间：" + std::to_string(left) + "秒");
        EXPECT_EQ(fake.colours[Ctl::Countdown], left <= 10 ? kRed : kBlack);
        EXPECT_TRUE(fake.visible[Ctl::Countdown]);
    }
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_TRUE(fake.reports.empty());
    // Starts the fake's record afresh, so the order checks below see only what the final tick
    // causes.
    forget();

    // The fortieth tick reaches zero and ends the drill.
    countdownTick(drill);

    // The countdown stops before the time-up box opens; the label is reset
    // once it is closed; then the drill is graded, without the refusal check
    // or a confirmation, though nothing is answered.
    EXPECT_TRUE(loggedBefore("timer 0", std::string("message ") + kTimeUp));
    EXPECT_TRUE(loggedBefore(std::string("message ") + kTimeUp, "hide Countdown"));
    EXPECT_TRUE(loggedBefore("hide Countdown", "report"));
    // The time-up box is OK-only under the default title, timer period 0 means the timer is
    // stopped, and all ten unanswered questions land in the wrong list.
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, kTimeUp);
    EXPECT_EQ(fake.messages[0].buttons, MessageButtons::OkOnly);
    EXPECT_EQ(fake.messages[0].title, "信息：");
    EXPECT_EQ(fake.timerPeriod, 0);
    EXPECT_EQ(fake.colours[Ctl::Countdown], kBlack);
    EXPECT_FALSE(fake.visible[Ctl::Countdown]);
    EXPECT_FALSE(fake.enabled[Ctl::HandIn]);
    EXPECT_TRUE(fake.enabled[Ctl::WrongListToggle]);
    EXPECT_EQ(fake.reports.size(), 1u);
    EXPECT_EQ(drill.session.remainingSeconds, 0);
    EXPECT_EQ(drill.session.wrongRecords.length(), 10);
    EXPECT_EQ(fake.utf8(Ctl::Countdown), "剩余时间：1秒") << "the label never shows 0";
}

// Every drill's countdown starts from its whole allowance in black, whatever
// the last one left on the label; red still starts at ten seconds.
TEST_F(Grading, EachDrillStartsItsCountdownAfresh) {
    // What ran before the drill under test: nothing, a drill handed in with the label red, or a
    // drill that timed out.
    enum class Before { StartUp, HandInInRed, TimeOut };
    const struct {
        const char* name;
        Before before;
    } cases[] = {{"AtStartUp", Before::StartUp},
                 {"AfterAHandInInRed", Before::HandInInRed},
                 {"AfterATimeOut", Before::TimeOut}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.before == Before::HandInInRed) {
            // Three right answers to 1+0, 8+4 and 9-4 out of 12 seconds, so the hand-in passes the
            // check and the fake's default reply confirms it.
            generate(3);
            answer("1");
            answer("12");
            answer("5");
            for (int i = 0; i < 3; ++i) countdownTick(drill);  // 9 seconds left, in red
            handIn(drill);
            ASSERT_EQ(fake.colours[Ctl::Countdown], kRed);
        } else if (c.before == Before::TimeOut) {
            generate(1);
            runOutOfTime();
            ASSERT_FALSE(fake.visible[Ctl::Countdown]);
        }

        // Whatever the case left behind, ten questions show 40 seconds, black and visible.
        generate(10);
        EXPECT_EQ(fake.utf8(Ctl::Countdown), "剩余时间：40秒");
        EXPECT_EQ(fake.colours[Ctl::Countdown], kBlack);
        EXPECT_TRUE(fake.visible[Ctl::Countdown]);

        countdownTick(drill);
        EXPECT_EQ(fake.utf8(Ctl::Countdown), "剩余时间：39秒");
        EXPECT_EQ(fake.colours[Ctl::Countdown], kBlack);
        while (drill.session.remainingSeconds > 11) countdownTick(drill);
        EXPECT_EQ(fake.colours[Ctl::Countdown], kBlack);
        countdownTick(drill);
        EXPECT_EQ(fake.utf8(Ctl::Countdown), "剩余时间：10秒");
        EXPECT_EQ(fake.colours[Ctl::Countdown], kRed);
        runOutOfTime();
    }
}

// --- Hand-in ---------------------------------------------------------------

TEST_F(Grading, RefusesWhileAnswersAreMissing) {
    // One of three is answered, so the refusal names the two missing; its box is the only thing
    // logged and the drill state is untouched.
    generate(3);
    answer("1");
    const DrillState before = state();
    forget();

    handIn(drill);

    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "你还有2题没做，不可以交卷！");
    EXPECT_EQ(fake.messages[0].buttons, MessageButtons::OkOnly);
    EXPECT_EQ(fake.messages[0].title, "信息：");
    EXPECT_EQ(fake.log.size(), 1u);
    expectSameState(before, state());
}

TEST_F(Grading, DeclinedConfirmationChangesNothing) {
    // Both No and Ok decline, and only Yes goes on to grade; the hook is cleared after each pass
    // so nothing later uses it.
    for (const int result : {MessageResult::No, MessageResult::Ok}) {
        SCOPED_TRACE("result " + std::to_string(result));
        generate(3);
        answer("1");
        answer("12");
        answer("5");
        const DrillState before = state();
        forget();
        fake.onMessage = [result](const ShownMessage&) { return result; };

        handIn(drill);

        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text, kConfirm);
        EXPECT_EQ(fake.messages[0].buttons, MessageButtons::YesNoQuestion);
        EXPECT_EQ(fake.messages[0].title, "信息：");
        EXPECT_EQ(fake.log.size(), 1u);
        expectSameState(before, state());
        fake.onMessage = nullptr;
    }
}

// With no hook set, the fake's reply confirms the hand-in.
TEST_F(Grading, ConfirmedHandInGradesAndReports) {
    generate(3);
    answer("1");
    answer("12");
    answer("5");
    forget();

    handIn(drill);

    // The countdown runs on while the question is open.
    EXPECT_TRUE(loggedBefore(std::string("message ") + kConfirm, "timer 0"));
    // The timer stops only after the confirmation closes and before the report appears; three
    // right answers score 100 and get the full-score verdict.
    EXPECT_TRUE(loggedBefore("timer 0", "report"));
    EXPECT_EQ(fake.timerPeriod, 0);
    EXPECT_FALSE(fake.enabled[Ctl::HandIn]);
    EXPECT_TRUE(fake.enabled[Ctl::WrongListToggle]);
    EXPECT_EQ(drill.session.score, 100.0);
    ASSERT_EQ(fake.reports.size(), 1u);
    EXPECT_EQ(gbkToUtf8(fake.reports[0].verdict), "你真厉害，得了满分！");
}

// The check looks at answeredCount alone; an answer emptied afterwards is
// handed in and graded wrong.
TEST_F(Grading, AnswerEmptiedAfterEntryDoesNotBlockHandIn) {
    generate(3);
    answer("1");
    answer("12");
    answer("5");
    // Two steps back from question 3 reach question 1, whose answer is then emptied.
    goPrevious(drill);
    goPrevious(drill);
    answer("");
    forget();

    handIn(drill);

    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, kConfirm);
    EXPECT_EQ(questionsOf(drill.session.wrongRecords), Lines({"1+0"}));
    EXPECT_EQ(givenAnswersOf(drill.session.wrongRecords), Lines({""}));
}

// Ticks go on while a hand-in box is open.
TEST_F(Grading, TicksCountDownWhileTheRefusalIsOpen) {
    // The refusal box ticks twice while open: 12 seconds become 10, the label follows, nothing is
    // graded and the timer keeps its 1000 ms period.
    generate(3);
    answer("1");
    fake.onMessage = [this](const ShownMessage&) {
        countdownTick(drill);
        countdownTick(drill);
        return MessageResult::Ok;
    };

    handIn(drill);

    EXPECT_EQ(drill.session.remainingSeconds, 10);
    EXPECT_EQ(fake.utf8(Ctl::Countdown), "剩余时间：10秒");
    EXPECT_TRUE(fake.reports.empty());
    EXPECT_EQ(fake.timerPeriod, 1000);
}

// The time runs out while the refusal is open, so the report already exists inside the box and
// nothing more is logged once it closes; the two unanswered questions are graded wrong.
TEST_F(Grading, TimeOutWhileTheRefusalIsOpenGradesAtOnce) {
    generate(3);
    answer("1");
    fake.onMessage = [this](const ShownMessage& shown) {
        if (shown.text.starts_with("你还有")) {
            runOutOfTime();
            EXPECT_EQ(fake.reports.size(), 1u) << "graded before the refusal closes";
        }
        return MessageResult::Ok;
    };

    handIn(drill);

    EXPECT_EQ(fake.reports.size(), 1u);
    EXPECT_EQ(fake.log.back(), "report");
    EXPECT_EQ(drill.session.wrongRecords.length(), 2);
}

// The time-out grades while the confirmation box is still open; the Yes
// that closes the box afterwards neither grades nor reports again.
TEST_F(Grading, YesAfterTimeOutInsideTheConfirmationIsIgnored) {
    // Question 2 is answered 99 for 8+4, so exactly one wrong record shows the grading ran once;
    // the hook answers Yes to the confirmation and Ok to the time-up box that opens inside it.
    generate(3);
    answer("1");
    answer("99");
    answer("5");
    fake.onMessage = [this](const ShownMessage& shown) {
        if (shown.text == kConfirm) runOutOfTime();
        return shown.buttons == MessageButtons::YesNoQuestion ? MessageResult::Yes
                                                              : MessageResult::Ok;
    };

    handIn(drill);

    EXPECT_EQ(fake.reports.size(), 1u);
    EXPECT_EQ(logged("report"), 1);
    // The wrong-list toggle is enabled once, by the time-out grading alone.
    EXPECT_EQ(logged("enable WrongListToggle"), 1);
    EXPECT_EQ(fake.log.back(), "report");
    EXPECT_EQ(questionsOf(drill.session.wrongRecords), Lines({"8+4"}));
}

// --- Scores and wrong lists ---------------------------------------------------

struct ScoreCase {
    const char* name;
    std::int32_t count;
    std::set<int> wrong;  // question numbers answered wrongly
    double score;         // by repeated subtraction of 100 / count
};

// Rows print as their names in failure messages.
void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.name; }

class Score : public Grading, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(Score, SubtractsPointsPerWrongQuestion) {
    const ScoreCase& c = GetParam();
    generate(c.count);
    for (int i = 1; i <= c.count; ++i) {
        // Records are numbered from 1; a wrong answer is the right one with a 9 appended, which
        // can never match byte for byte.
        const std::string right = gbkToUtf8(drill.session.records.at(i).correctAnswer);
        answer(c.wrong.contains(i) ? right + "9" : right);
    }

    handIn(drill);

    ASSERT_EQ(fake.reports.size(), 1u);
    // An exact double comparison, because the score keeps the rounding of each subtraction: three
    // wrong out of three is -1.42e-14, not 0.
    EXPECT_EQ(drill.session.score, c.score);
    EXPECT_EQ(drill.session.wrongRecords.length(), static_cast<int>(c.wrong.size()));
}

// Rows near 80, 60 and 0 show how repeated subtraction misses the round values; for example,
// fifteen questions with three wrong give 79.99999999999999.
const ScoreCase kScores[] = {
    {"AllRight", 3, {}, 100.0},
    {"ThreeOneWrong", 3, {2}, 66.66666666666666},
    {"FifteenThreeWrongFallsJustShortOf80", 15, {1, 7, 15}, 79.99999999999999},
    {"FifteenSixWrongFallsJustShortOf60", 15, {1, 2, 3, 4, 5, 6}, 59.99999999999998},
    {"ThreeAllWrongMissesZero", 3, {1, 2, 3}, -1.4210854715202004e-14},
    {"TwelveAllWrongMissesZero",
     12,
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
     3.552713678800501e-15},
};

INSTANTIATE_TEST_SUITE_P(Drills, Score, ::testing::ValuesIn(kScores),
                         [](const auto& info) { return std::string(info.param.name); });

// Question 1 is right, question 2 answered 012 is wrong by its leading zero, and question 3 is
// never answered; the time-out lists the last two in question order and scores 100 minus 100/3
// twice.
TEST_F(Grading, WrongListsHoldWrongAndUnansweredInQuestionOrder) {
    generate(3);
    answer("1");
    answer("012");
    runOutOfTime();

    EXPECT_EQ(questionsOf(drill.session.wrongRecords), Lines({"8+4", "9-4"}));
    EXPECT_EQ(correctAnswersOf(drill.session.wrongRecords), Lines({"12", "5"}));
    EXPECT_EQ(givenAnswersOf(drill.session.wrongRecords), Lines({"012", ""}));
    EXPECT_EQ(drill.session.score, 33.33333333333332);
}

// Three unanswered questions time out, then a one-question drill is answered right; the old wrong
// list survives generation and answering and is emptied only by this drill's grading.
TEST_F(Grading, EachGradingReplacesTheWrongLists) {
    generate(3);
    runOutOfTime();
    ASSERT_EQ(drill.session.wrongRecords.length(), 3);

    generate(1);
    answer(gbkToUtf8(drill.session.records.at(1).correctAnswer));
    EXPECT_EQ(drill.session.wrongRecords.length(), 3) << "kept until the next grading";
    handIn(drill);
    EXPECT_EQ(drill.session.wrongRecords.length(), 0);
    EXPECT_EQ(drill.session.wrongRecords.length(), 0);
    EXPECT_EQ(drill.session.wrongRecords.length(), 0);
}

// Right only when the text is the answer's text, byte for byte.
struct AnswerTextCase {
    const char* name;
    const char* typed;  // to 1+0
    bool right;
};

void PrintTo(const AnswerTextCase& c, std::ostream* os) { *os << c.name; }

class AnswerText : public Grading, public ::testing::WithParamInterface<AnswerTextCase> {};

TEST_P(AnswerText, ComparesBytes) {
    // The one question shown is 1+0, so only the text 1 is right.
    generate(1);
    ASSERT_EQ(fake.utf8(Ctl::Question), "1+0");
    answer(GetParam().typed);
    handIn(drill);
    EXPECT_EQ(drill.session.wrongRecords.length(), GetParam().right ? 0 : 1);
}

// A leading zero, a space, a full-width digit, a decimal point or a sign all fail, even where the
// number is the same.
const AnswerTextCase kAnswerTexts[] = {
    {"Exact", "1", true},          {"LeadingZero", "01", false},    {"TrailingSpace", "1 ", false},
    {"LeadingSpace", " 1", false}, {"FullWidthDigit", "１", false}, {"Decimal", "1.0", false},
    {"PlusSign", "+1", false},
};

INSTANTIATE_TEST_SUITE_P(Texts, AnswerText, ::testing::ValuesIn(kAnswerTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// The refusal counts questions answered, each once: answering one question
// twice does not make up for another left unanswered.
TEST_F(Grading, QuestionAnsweredTwiceDoesNotStandInForAnother) {
    // Question 1 is answered, emptied in revise mode, then answered again after moving away and
    // back; answeredCount stays 1, so question 2 is still missing.
    generate(2);
    answer("1");
    goPrevious(drill);
    fake.type(Ctl::AnswerBox, "");
    submitAnswer(drill);  // emptied in revise mode
    goNext(drill);
    goPrevious(drill);
    answer("1");  // answered again, in answer mode

    handIn(drill);

    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "你还有1题没做，不可以交卷！");
    EXPECT_TRUE(fake.reports.empty());
}

// A question answered and emptied again still counts as done: the hand-in is
// allowed and grades its empty answer wrong; the report counts it once.
TEST_F(Grading, AnsweredThenEmptiedCountsAsDoneAndIsGradedWrong) {
    // Both are answered, then question 1 is emptied; answeredCount stays 2, the hand-in passes,
    // and the report shows 2 answered of 2 though one answer is empty.
    generate(2);
    answer("1");
    answer("12");
    goPrevious(drill);
    fake.type(Ctl::AnswerBox, "");
    submitAnswer(drill);

    handIn(drill);

    ASSERT_EQ(fake.reports.size(), 1u);
    EXPECT_EQ(questionsOf(drill.session.wrongRecords), Lines({"1+0"}));
    EXPECT_EQ(givenAnswersOf(drill.session.wrongRecords), Lines({""}));
    EXPECT_EQ(gbkToUtf8(fake.reports[0].answeredCount), "2");
    EXPECT_EQ(gbkToUtf8(fake.reports[0].questionCount), "2");
}

}  // namespace
}  // namespace numbrio::testing
