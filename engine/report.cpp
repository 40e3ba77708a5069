/*
 * Turns a session into the report window's texts: the question, right and wrong counts, the
 * seconds used, the score, the average per answered question and a verdict. The verdict is chosen
 * by score band, and two bands also set its colour. A session with no answered question gets only
 * the nothing-done verdict.
 */
#include "engine/report.h"

#include <cmath>

#include "rules/codepage.h"
#include "rules/numbers.h"

namespace numbrio {
namespace {

// This lets a floating-point score a hair under a threshold, such as 89.99999999, still count as
// 90.
constexpr double kSlack = 1e-7;

bool reaches(double value, double threshold) { return value - threshold >= -kSlack; }

void chooseVerdict(double score, ReportContent& report) {
    static const Text full = gbk("你真厉害，得了满分！");
    static const Text good = gbk("你很不错，继续加油争取满分！");
    static const Text fair = gbk("一般般啦，要努力呀！");
    static const Text pass = gbk("你才开始学习，不要气馁，加油！");
    static const Text poor = gbk("太差了，你应该感到羞耻！");
    // Here 100 gives full, 95 good, 85 fair in blue, 70 pass and 50 poor in dark red. Good and
    // pass keep the label's design colour.
    if (std::fabs(score - 100.0) <= kSlack) {
        report.verdict = full;
    } else if (reaches(score, 90.0)) {
        report.verdict = good;
    } else if (reaches(score, 80.0)) {
        report.verdict = fair;
        report.verdictColour = kBlue;
    } else if (reaches(score, 60.0)) {
        report.verdict = pass;
    } else {
        report.verdict = poor;
        report.verdictColour = kDarkRed;
    }
}

}  // namespace

ReportContent fillReport(const DrillSession& session) {
    static const Text nothingDone = gbk("本次练习没有做！！！");
    ReportContent report;
    const std::int32_t answered = answeredCount(session);
    // The early return also keeps the average below from dividing by zero answered questions.
    if (answered == 0) {
        report.nothingDone = true;
        report.verdict = nothingDone;
        return report;
    }
    const std::int32_t count = drillSize(session);
    const std::int32_t wrong = session.wrongRecords.length();
    // Measured against the drill's own allowance: the seconds per question
    // may have changed in the settings since it was generated.
    const double secondsUsed =
        static_cast<double>(session.allowedSeconds) - static_cast<double>(session.remainingSeconds);
    report.questionCount = intToText(count);
    // With 10 questions and 3 wrong, this gives 7. Unanswered questions count as right unless they
    // are in wrongRecords.
    report.rightCount = realToText(static_cast<double>(count) - wrong);
    report.wrongCount = intToText(wrong);
    report.secondsUsed = realToText(secondsUsed);
    report.score = realToText(roundReal(session.score, 1));
    // For example, 40 seconds over 3 answered questions gives 13.33…, shown rounded to 13.3.
    report.average = realToText(roundReal(secondsUsed / answered, 1));
    report.answeredCount = intToText(answered);
    chooseVerdict(session.score, report);
    return report;
}

}  // namespace numbrio
