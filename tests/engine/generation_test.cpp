/*
 * Tests how a drill is generated, using DrillFixture and the fake main window. One table turns
 * operand pairs into question and answer texts through makeQuestion, and another draws whole
 * drills from fixed seeds. Further cases check the window and session after generateDrill, and how
 * updateQuestionCount reads the count box. A last table of refused counts checks that a refusal
 * shows one message, moves the focus, and leaves the whole DrillState snapshot unchanged.
 */
#include "engine/generation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/grading.h"
#include "tests/engine/drill_fixture.h"

namespace numbrio::testing {
namespace {

using Lines = std::vector<std::string>;

// --- One question from its operands --------------------------------------

struct QuestionCase {
    const char* name;
    std::int32_t a, b;
    Operation operation;
    // The expected question and answer are UTF-8 literals, and they are converted with gbk before
    // being compared with makeQuestion's output.
    const char* question;
    const char* answer;
};

// Rows print as their names in failure messages.
void PrintTo(const QuestionCase& c, std::ostream* os) { *os << c.name; }

class MakeQuestionTest : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(MakeQuestionTest, FormsQuestionAndAnswer) {
    const QuestionCase& c = GetParam();
    // The rows show the rules. Subtract puts the larger operand first, and Divide builds the
    // dividend as a×b over b, so 7,5 gives 35÷5. A zero divisor becomes 2, so 6,0 gives 12÷2.
    const Question q = makeQuestion(c.a, c.b, c.operation);
    // The streamed text shows the actual result as UTF-8 when the comparison fails.
    EXPECT_EQ(q.question, gbk(c.question)) << gbkToUtf8(q.question);
    EXPECT_EQ(q.answer, gbk(c.answer)) << gbkToUtf8(q.answer);
}

// Results are reals: sums and products past the 32-bit range are written
// whole, or in the exponent form from 10^13 on, in a dividend as well.
const QuestionCase kQuestions[] = {
    {"Add", 7, 5, Operation::Add, "7+5", "12"},
    {"Subtract", 7, 5, Operation::Subtract, "7-5", "2"},
    {"SubtractPutsLargerFirst", 3, 9, Operation::Subtract, "9-3", "6"},
    {"SubtractEqualOperands", 5, 5, Operation::Subtract, "5-5", "0"},
    {"Multiply", 7, 5, Operation::Multiply, "7×5", "35"},
    {"DivideBuiltFromQuotient", 7, 5, Operation::Divide, "35÷5", "7"},
    {"DivideByZeroBecomesByTwo", 6, 0, Operation::Divide, "12÷2", "6"},
    {"ZeroDividedByTwo", 0, 0, Operation::Divide, "0÷2", "0"},
    {"SumBeyond32Bits", 2000000000, 2000000000, Operation::Add, "2000000000+2000000000",
     "4000000000"},
    {"ProductBeyond32Bits", 100000, 100000, Operation::Multiply, "100000×100000", "10000000000"},
    {"ProductInExponentForm", 10000000, 10000000, Operation::Multiply, "10000000×10000000",
     "1e+014"},
    {"DividendInExponentForm", 10000000, 10000000, Operation::Divide, "1e+014÷10000000",
     "10000000"},
};

// The row names become test names, so each must be unique and made only of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Operations, MakeQuestionTest, ::testing::ValuesIn(kQuestions),
                         [](const auto& info) { return std::string(info.param.name); });

// Compares raw code-page bytes instead of going through gbk(), so a change in the encoding itself
// would show here.
TEST(MakeQuestion, OperatorsAreSingleCodePageCharacters) {
    EXPECT_EQ(makeQuestion(7, 5, Operation::Multiply).question,
              std::string("7") + "\xA1\xC1" + "5");
    EXPECT_EQ(makeQuestion(7, 5, Operation::Divide).question, std::string("35") + "\xA1\xC2" + "5");
}

// --- Questions drawn for a drill -------------------------------------------

struct DrawCase {
    const char* name;
    std::int32_t seed, count, kinds, minOperand, maxOperand;
    Lines questions;
    Lines answers;
};

void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class DrawTest : public DrillFixture, public ::testing::WithParamInterface<DrawCase> {};

// Expected texts come from the generator by hand: per question A, then B,
// then the operation, each lower + r % (span + 1); equal bounds draw nothing.
TEST_P(DrawTest, DrawsOperandsThenOperationPerQuestion) {
    const DrawCase& c = GetParam();
    // The allowance of 4 seconds plays no part in the draws. It is only a required argument before
    // the bounds.
    generate(c.count, c.seed, c.kinds, 4, c.minOperand, c.maxOperand);
    EXPECT_EQ(questionsOf(drill.session.records), c.questions);
    EXPECT_EQ(correctAnswersOf(drill.session.records), c.answers);
    // Each record starts with an empty given answer, one per question drawn.
    EXPECT_EQ(givenAnswersOf(drill.session.records), Lines(c.questions.size(), ""));
}

// Each row gives the seed, the count, the kinds and the bounds, then the expected question and
// answer texts. In WideRangeReachesOnly32767 the drawn operands stay at or below 32767 even though
// the range goes up to 100000. In LargeOperands equal bounds of 10^7 draw only the operation, and
// the products appear in exponent form.
const DrawCase kDraws[] = {
    {"AddSub", 2, 3, QuestionKinds::AddSub, 0, 10, {"1+0", "8+4", "9-4"}, {"1", "12", "5"}},
    {"MulDiv",
     1,
     4,
     QuestionKinds::MulDiv,
     0,
     10,
     {"8×9", "1×7", "5×10", "0÷7"},
     {"72", "7", "50", "0"}},
    {"All",
     65,
     5,
     QuestionKinds::All,
     0,
     10,
     {"10-8", "1×6", "16÷2", "4+0", "4+2"},
     {"2", "6", "8", "4", "6"}},
    // Same draws as the rising range 0..10 with this seed.
    {"FallingBounds", 7, 3, QuestionKinds::AddSub, 10, 0, {"9-6", "0+0", "2-1"}, {"3", "0", "1"}},
    {"NegativeBoundsGiveZero",
     99,
     3,
     QuestionKinds::All,
     -5,
     -1,
     {"0-0", "0÷2", "0÷2"},
     {"0", "0", "0"}},
    {"EqualBoundsDrawOnlyTheOperation",
     42,
     4,
     QuestionKinds::AddSub,
     5,
     5,
     {"5-5", "5+5", "5-5", "5+5"},
     {"0", "10", "0", "10"}},
    {"WideRangeReachesOnly32767",
     1,
     3,
     QuestionKinds::MulDiv,
     0,
     100000,
     {"41×18467", "26500×19169", "11478×29358"},
     {"757147", "507978500", "336971124"}},
    {"LargeOperands",
     1,
     4,
     QuestionKinds::MulDiv,
     10000000,
     10000000,
     {"1e+014÷10000000", "1e+014÷10000000", "10000000×10000000", "10000000×10000000"},
     {"10000000", "10000000", "1e+014", "1e+014"}},
};

INSTANTIATE_TEST_SUITE_P(Seeded, DrawTest, ::testing::ValuesIn(kDraws),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The drill and the window after a generation ---------------------------

using GenerateDrill = DrillFixture;

// Sets the settings directly instead of calling generate(). forget() then leaves only
// generateDrill's own writes to check.
TEST_F(GenerateDrill, ShowsQuestionOneAndResetsTheWindow) {
    seedRandom(drill.random, 2);
    drill.settings = {0, 10, QuestionKinds::AddSub, 4, 0};
    fake.type(Ctl::CountBox, "3");
    forget();

    generateDrill(drill);

    EXPECT_EQ(fake.utf8(Ctl::QuestionNumber), "第1题，共3题");
    EXPECT_EQ(fake.utf8(Ctl::Question), "1+0");
    EXPECT_EQ(fake.utf8(Ctl::AnswerBox), "");
    EXPECT_EQ(fake.utf8(Ctl::Answer), "答题");
    EXPECT_FALSE(fake.enabled[Ctl::Previous]);
    EXPECT_TRUE(fake.enabled[Ctl::Next]);
    EXPECT_EQ(fake.height, 240);
    EXPECT_EQ(fake.focus, Ctl::AnswerBox);
    EXPECT_EQ(fake.utf8(Ctl::WrongListToggle), "列出错题");
    EXPECT_FALSE(fake.enabled[Ctl::WrongListToggle]);
    EXPECT_TRUE(fake.enabled[Ctl::HandIn]);
    // 12 seconds is 3 questions × 4 seconds each.
    EXPECT_EQ(fake.utf8(Ctl::Countdown), "剩余时间：12秒");
    EXPECT_EQ(fake.timerPeriod, 1000);
    EXPECT_TRUE(fake.messages.empty());
    // The current index counts from 1, matching the label "第1题".
    EXPECT_EQ(drill.session.currentIndex, 1);
    EXPECT_EQ(answeredCount(drill.session), 0);
    EXPECT_EQ(drill.session.remainingSeconds, 12);
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(GenerateDrill, OneQuestionLeavesOnlyNextEnabled) {
    generate(1);
    EXPECT_EQ(drill.session.records.length(), 1);
    EXPECT_FALSE(fake.enabled[Ctl::Previous]);
    EXPECT_TRUE(fake.enabled[Ctl::Next]);
    EXPECT_EQ(fake.utf8(Ctl::QuestionNumber), "第1题，共1题");
}

// Seconds and count are used as stored, multiplied as reals.
TEST_F(GenerateDrill, AllowsCountTimesSecondsPerQuestion) {
    // Negative and zero allowances are taken as they are, for example 3 × -4 = -12. The last row,
    // 100000 × 21474 = 2147400000, stays just under 2147483647, so it is accepted.
    const struct {
        std::int32_t count, seconds, remaining;
    } cases[] = {{10, 4, 40},
                 {3, 25, 75},
                 {3, 0, 0},
                 {3, -4, -12},
                 {1, 2147483647, 2147483647},
                 {100000, 21474, 2147400000}};
    // Each case generates again on the same fixture, replacing the previous drill and its
    // countdown.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " x " + std::to_string(c.seconds));
        generate(c.count, 2, QuestionKinds::AddSub, c.seconds);
        EXPECT_EQ(drill.session.remainingSeconds, c.remaining);
    }
}

// Two questions are answered and two ticks pass before generating again. A wrong record is added
// by hand to show that wrongRecords survives the new drill.
TEST_F(GenerateDrill, MidDrillDiscardsTheOldDrillButKeepsTheWrongLists) {
    generate(3);
    answer("1");
    answer("12");
    countdownTick(drill);
    countdownTick(drill);
    drill.session.wrongRecords.append({gbk("7×8"), "56", "54", true});
    forget();

    generateDrill(drill);

    // The random source goes on from where the first drill left it.
    EXPECT_EQ(questionsOf(drill.session.records), Lines({"2-1", "2-1", "9-3"}));
    EXPECT_EQ(givenAnswersOf(drill.session.records), Lines({"", "", ""}));
    EXPECT_EQ(answeredCount(drill.session), 0);
    // The countdown starts again at 3 × 4 = 12, whatever the two ticks had taken off.
    EXPECT_EQ(drill.session.remainingSeconds, 12);
    EXPECT_EQ(drill.session.currentIndex, 1);
    EXPECT_EQ(questionsOf(drill.session.wrongRecords), Lines({"7×8"}));
    EXPECT_EQ(givenAnswersOf(drill.session.wrongRecords), Lines({"54"}));
    EXPECT_EQ(fake.utf8(Ctl::Question), "2-1");
    EXPECT_EQ(fake.utf8(Ctl::AnswerBox), "");
    EXPECT_FALSE(fake.enabled[Ctl::Previous]);
    EXPECT_TRUE(fake.enabled[Ctl::Next]);
    EXPECT_FALSE(fake.enabled[Ctl::WrongListToggle]);
    // The running timer is only written with its period again, never stopped.
    EXPECT_EQ(std::count(fake.log.begin(), fake.log.end(), "timer 1000"), 1);
    EXPECT_EQ(std::count(fake.log.begin(), fake.log.end(), "timer 0"), 0);
}

// The zero test reads the box; everything after it uses questionCount, which
// the settings window may have changed behind the box.
TEST_F(GenerateDrill, BuildsQuestionCountQuestionsWhateverTheBoxShows) {
    seedRandom(drill.random, 2);
    drill.settings = {0, 10, QuestionKinds::AddSub, 4, 0};
    // Typing "10" already sets questionCount to 10 through updateQuestionCount. The next line then
    // overrides it, as the settings window would.
    fake.type(Ctl::CountBox, "10");
    drill.settings.questionCount = 5;

    generateDrill(drill);

    EXPECT_EQ(drill.session.records.length(), 5);
    // 20 seconds is 5 questions × 4 seconds, which confirms the overridden count was used.
    EXPECT_EQ(drill.session.remainingSeconds, 20);
    EXPECT_EQ(fake.utf8(Ctl::QuestionNumber), "第1题，共5题");
    EXPECT_EQ(fake.utf8(Ctl::CountBox), "10");
}

TEST_F(GenerateDrill, BuildsTheLargestDrill) {
    // The largest drill, 100000 questions according to the label and the refusal message, is still
    // accepted.
    generate(kMaxQuestionCount);
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(drill.session.records.length(), kMaxQuestionCount);
    EXPECT_EQ(drill.session.records.length(), kMaxQuestionCount);
    EXPECT_EQ(fake.utf8(Ctl::QuestionNumber), "第1题，共100000题");
}

TEST(UpdateQuestionCount, FollowsTheBoxTruncated) {
    const struct {
        const char* box;
        std::int32_t count;
    } cases[] = {{"12", 12}, {"", 0}, {"-", 0}, {"-3", -3}, {"7.9", 7}, {"4294967301", 5}};
    // No fixture here, so the drill is wired to the fake by hand so that typing reaches
    // updateQuestionCount.
    FakeMainWindow fake;
    Drill drill{fake};
    fake.drill = &drill;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        fake.type(Ctl::CountBox, c.box);
        EXPECT_EQ(drill.settings.questionCount, c.count);
    }
}

// --- Refused counts --------------------------------------------------------

struct RefusalCase {
    const char* name;
    const char* box;
    // When this is false, questionCount is whatever typing the box set.
    bool overrideCount;  // the settings window changed questionCount behind the box
    std::int32_t questionCount;
    const char* message;
    std::int32_t secondsPerQuestion = 4;  // as stored by the settings window
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// Each row starts from a running drill with one answer given and three ticks gone.
class RefusedGeneration : public DrillFixture, public ::testing::WithParamInterface<RefusalCase> {};

// A refusal is decided before anything is cleared: the running drill, its
// countdown and every control stay as they were; only the message shows and
// the focus goes to the count box.
TEST_P(RefusedGeneration, ChangesNothingButTheFocus) {
    const RefusalCase& c = GetParam();
    generate(3);
    answer("1");
    for (int i = 0; i < 3; ++i) countdownTick(drill);  // 9 left: the label is red
    // Typing the box sets questionCount first. The override on the next line then replaces it for
    // the rows that change it behind the box.
    fake.type(Ctl::CountBox, c.box);
    if (c.overrideCount) drill.settings.questionCount = c.questionCount;
    drill.settings.secondsPerQuestion = c.secondsPerQuestion;
    // The snapshot is taken after setup. forget() clears only the log and messages, which
    // DrillState does not hold, so the comparison stays fair.
    const DrillState before = state();
    forget();

    generateDrill(drill);

    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, c.message);
    EXPECT_EQ(fake.messages[0].buttons, MessageButtons::OkOnly);
    EXPECT_EQ(fake.messages[0].title, "信息：");
    // The log must hold exactly these two writes. Any other control write, including a timer or
    // countdown write, fails the test.
    EXPECT_EQ(fake.log, Lines({std::string("message ") + c.message, "focus CountBox"}));
    EXPECT_EQ(fake.focus, Ctl::CountBox);
    expectSameState(before, state());
}

// These three texts are the only refusal messages the table expects: zero count, too many
// questions, and total time too long.
const char* const kZero = "题目数不可为0";
const char* const kTooMany = "题目数不可超过100000";
const char* const kTooLong = "总时间不可超过2147483647秒";

// Zero or less in the box gives the zero message, and so does a zero questionCount under a box
// showing 5. Both 100001 in the box and a questionCount above 100000 give the too-many message.
// The allowance rows multiply to 100000 × 25000 = 2500000000, 100000 × 42950 = 4295000000 and 2 ×
// 1073741824 = 2147483648, each above 2147483647.
const RefusalCase kRefusals[] = {
    {"EmptyBox", "", false, 0, kZero},
    {"ZeroBox", "0", false, 0, kZero},
    {"LoneMinus", "-", false, 0, kZero},
    {"WithinSlackOfZero", "0.00000005", false, 0, kZero},
    {"FractionTruncatingToZero", "0.5", false, 0, kZero},
    {"NegativeCount", "-3", false, 0, kZero},
    {"InfiniteCount", "1e999", false, 0, kZero},
    {"ZeroBoxOverSettingsCount", "0", true, 5, kZero},
    {"SettingsCountZeroUnderBox", "5", true, 0, kZero},
    {"AboveTheLargestDrill", "100001", false, 0, kTooMany},
    {"SettingsCountAboveTheLargest", "5", true, 100001, kTooMany},
    {"SettingsCountFarAboveTheLargest", "5", true, 2147483647, kTooMany},
    // Allowances beyond the countdown's 32-bit range, which would wrap to
    // -1794967296 s (timed out at the first tick) and to 32704 s.
    {"AllowanceWrappingNegative", "100000", false, 0, kTooLong, 25000},
    {"AllowanceWrappingSmall", "100000", false, 0, kTooLong, 42950},
    {"AllowanceJustBeyondTheCountdown", "2", false, 0, kTooLong, 1073741824},
};

INSTANTIATE_TEST_SUITE_P(Counts, RefusedGeneration, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace numbrio::testing
