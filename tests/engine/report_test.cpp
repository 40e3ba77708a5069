/*
 * Tests fillReport, which turns a graded drill session into report texts: a verdict with an
 * optional colour chosen from the score, and figures for counts, time, score and average. ReportOf
 * builds a graded session directly instead of playing a drill through. Two fixture tests go
 * through handIn and the countdown and check the report the fake window received. Verdicts come
 * back in GBK and are converted before they are compared.
 */
#include "engine/report.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "engine/grading.h"
#include "tests/engine/drill_fixture.h"

namespace numbrio::testing {
namespace {

const char* const kFull = "你真厉害，得了满分！";
const char* const kGood = "你很不错，继续加油争取满分！";
const char* const kFair = "一般般啦，要努力呀！";
const char* const kPass = "你才开始学习，不要气馁，加油！";
const char* const kPoor = "太差了，你应该感到羞耻！";
// Blue marks the 80 band and dark red the failing band; the other bands keep the design colour.
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kDarkRed{128, 0, 0};

// An absent colour prints as words, so failures read plainly and both sides compare as text.
std::string colourName(const std::optional<Rgb>& c) {
    if (!c) return "design colour";
    return std::to_string(c->r) + "," + std::to_string(c->g) + "," + std::to_string(c->b);
}

class ReportOf : public DrillFixture {
  protected:
    // A graded drill as fillReport finds it.
    void graded(std::int32_t count, std::int32_t seconds, std::int32_t remaining,
                std::int32_t answered, double score, int wrong) {
        // The first `answered` questions are answered; which of them are
        // wrong is the wrong records' business alone.
        for (int i = 0; i < count; ++i) {
            // The last field flags a record as answered. The right count is the question count
            // less the wrong records, so 10 questions with 7 wrong show 3 right.
            drill.session.records.append({"1+1", "2", i < answered ? "2" : "", i < answered});
        }
        // Seconds used is the allowance less the time remaining, and the average divides that by
        // the answered count. For example, 10 questions at 4 seconds with 15 left use 25, or 2.5
        // each; with 0 left and 3 answered, 40/3 shows as 13.3.
        drill.session.allowedSeconds = count * seconds;
        drill.session.remainingSeconds = remaining;
        drill.session.score = score;
        for (int i = 0; i < wrong; ++i) drill.session.wrongRecords.append({"1+1", "2", ""});
    }
};

// --- Verdict -----------------------------------------------------------------

struct VerdictCase {
    const char* name;
    double score;
    const char* verdict;
    std::optional<Rgb> colour;
};

// Rows print as their names in failure messages.
void PrintTo(const VerdictCase& c, std::ostream* os) { *os << c.name; }

class Verdict : public ReportOf, public ::testing::WithParamInterface<VerdictCase> {};

// Chosen from the unrounded score, with a slack of 1e-7 at each threshold;
// only the 80 band and the failing band write a colour.
TEST_P(Verdict, FollowsTheScoreBand) {
    const VerdictCase& c = GetParam();
    // All ten are answered, so the report is never nothing-done; only the score varies between
    // rows.
    graded(10, 4, 0, 10, c.score, 0);
    const ReportContent report = fillReport(drill.session);
    EXPECT_FALSE(report.nothingDone);
    EXPECT_EQ(gbkToUtf8(report.verdict), c.verdict);
    EXPECT_EQ(colourName(report.verdictColour), colourName(c.colour));
}

// A score of 80 − 2e-7 lies outside the slack and drops a band, while 79.99999999999999 lies
// inside it and keeps the 80 verdict. Likewise 59.99999999999998 still passes, and a tiny negative
// score lands in the failing band.
const VerdictCase kVerdicts[] = {
    {"Full", 100.0, kFull, std::nullopt},
    {"FullWithinSlackBelow", 100.0 - 5e-8, kFull, std::nullopt},
    {"FullWithinSlackAbove", 100.0 + 5e-8, kFull, std::nullopt},
    {"JustOutsideFull", 100.0 - 2e-7, kGood, std::nullopt},
    {"Ninety", 90.0, kGood, std::nullopt},
    {"NinetyWithinSlack", 90.0 - 5e-8, kGood, std::nullopt},
    {"JustBelowNinety", 90.0 - 2e-7, kFair, kBlue},
    {"Eighty", 80.0, kFair, kBlue},
    {"FifteenThreeWrong", 79.99999999999999, kFair, kBlue},
    {"JustBelowEighty", 80.0 - 2e-7, kPass, std::nullopt},
    {"Seventy", 70.0, kPass, std::nullopt},
    {"ThreeOneWrong", 66.66666666666666, kPass, std::nullopt},
    {"Sixty", 60.0, kPass, std::nullopt},
    {"FifteenSixWrong", 59.99999999999998, kPass, std::nullopt},
    {"JustBelowSixty", 60.0 - 2e-7, kPoor, kDarkRed},
    {"Fifty", 50.0, kPoor, kDarkRed},
    {"AllWrongJustBelowZero", -1.4210854715202004e-14, kPoor, kDarkRed},
};

INSTANTIATE_TEST_SUITE_P(Scores, Verdict, ::testing::ValuesIn(kVerdicts),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Figures -----------------------------------------------------------------

struct FiguresCase {
    const char* name;
    std::int32_t count, seconds, remaining, answered;
    double score;
    int wrong;
    // 标签2, 标签3, 标签4, 标签5, 标签6, 标签8, 标签9
    const char *questionCount, *rightCount, *wrongCount, *secondsUsed, *scoreText, *average,
        *answeredCount;
};

void PrintTo(const FiguresCase& c, std::ostream* os) { *os << c.name; }

class Figures : public ReportOf, public ::testing::WithParamInterface<FiguresCase> {};

TEST_P(Figures, AreWrittenAsTheirTexts) {
    const FiguresCase& c = GetParam();
    graded(c.count, c.seconds, c.remaining, c.answered, c.score, c.wrong);
    const ReportContent r = fillReport(drill.session);
    EXPECT_EQ(r.questionCount, c.questionCount);
    EXPECT_EQ(r.rightCount, c.rightCount);
    EXPECT_EQ(r.wrongCount, c.wrongCount);
    EXPECT_EQ(r.secondsUsed, c.secondsUsed);
    EXPECT_EQ(r.score, c.scoreText);
    EXPECT_EQ(r.average, c.average);
    EXPECT_EQ(r.answeredCount, c.answeredCount);
}

// Score text is rounded to one decimal without a trailing .0, so 79.99999999999999 shows 80 and
// 66.666… shows 66.7. The tiny negative score shows 0, not -0, and 6 seconds over 3 answers shows
// an average of 2.
const FiguresCase kFigures[] = {
    {"TenAllRight", 10, 4, 15, 10, 100.0, 0, "10", "10", "0", "25", "100", "2.5", "10"},
    {"TimeOutWithThreeAnswered", 10, 4, 0, 3, 30.0, 7, "10", "3", "7", "40", "30", "13.3", "3"},
    {"ScoreRoundedUpTo80", 15, 4, 20, 15, 79.99999999999999, 3, "15", "12", "3", "40", "80", "2.7",
     "15"},
    {"ScoreRoundedToOneDecimal", 3, 4, 6, 3, 66.66666666666666, 1, "3", "2", "1", "6", "66.7", "2",
     "3"},
    {"NegativeZeroScoreShowsZero", 3, 4, 0, 3, -1.4210854715202004e-14, 3, "3", "0", "3", "12", "0",
     "4", "3"},
};

INSTANTIATE_TEST_SUITE_P(Drills, Figures, ::testing::ValuesIn(kFigures),
                         [](const auto& info) { return std::string(info.param.name); });

// With no answered record the drill is nothing-done, even though ten wrong records are present,
// and that verdict has no colour.
TEST_F(ReportOf, NothingDoneSaysSoWhateverTheWrongListsHold) {
    graded(10, 4, 0, 0, 0.0, 10);
    const ReportContent r = fillReport(drill.session);
    EXPECT_TRUE(r.nothingDone);
    EXPECT_EQ(gbkToUtf8(r.verdict), "本次练习没有做！！！");
    EXPECT_FALSE(r.verdictColour.has_value());
}

// The time used is measured against the drill's own allowance, whatever the
// settings say by the time it is handed in.
TEST_F(ReportOf, TimeUsedComesFromTheDrillsOwnAllowance) {
    // Three questions at the default 4 seconds allow 12. Two ticks use 2, and 2/3 shows as 0.7.
    // Changing the settings before hand-in affects only the next drill: 3 × 1 = 3 seconds.
    generate(3);
    answer("1");
    answer("12");
    answer("5");
    countdownTick(drill);
    countdownTick(drill);  // 10 of 12 seconds left
    drill.settings.secondsPerQuestion = 1;

    handIn(drill);

    ASSERT_EQ(fake.reports.size(), 1u);
    EXPECT_EQ(fake.reports[0].secondsUsed, "2");
    EXPECT_EQ(fake.reports[0].average, "0.7");

    generateDrill(drill);  // the next drill has the new seconds
    EXPECT_EQ(drill.session.remainingSeconds, 3);
}

// The countdown reaching zero hands the drill in by itself, giving exactly one report.
TEST_F(ReportOf, TimeOutWithoutAnswersReportsNothingDone) {
    generate(3);
    while (drill.session.remainingSeconds > 0) countdownTick(drill);
    ASSERT_EQ(fake.reports.size(), 1u);
    EXPECT_TRUE(fake.reports[0].nothingDone);
}

}  // namespace
}  // namespace numbrio::testing
