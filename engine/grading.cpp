#include "engine/grading.h"

#include <limits>

#include "engine/captions.h"
#include "engine/report.h"
#include "rules/numbers.h"

namespace numbrio {

Text remainingTimeCaption(std::int32_t seconds) {
    static const Text before = gbk("剩余时间：");
    static const Text after = gbk("秒");
    return joinTexts({before, intToText(seconds), after});
}

void countdownTick(Drill& drill) {
    static const Text timeUpMessage = gbk("时间到了！\r\n自动交卷！");
    MainControls& main = drill.main;
    std::int32_t& remaining = drill.session.remainingSeconds;
    // A time allowance that wrapped to the lowest integer (count × seconds
    // beyond 32 bits) has run out already; one less does not exist.
    if (remaining > std::numeric_limits<std::int32_t>::min()) --remaining;
    if (remaining > 0) {
        if (remaining <= 10) main.setTextColor(Ctl::Countdown, kRed);
        main.setVisible(Ctl::Countdown, true);
        main.setText(Ctl::Countdown, remainingTimeCaption(remaining));
        return;
    }
    main.setTimerPeriod(0);
    showMessage(main, timeUpMessage);
    main.setTextColor(Ctl::Countdown, kBlack);
    main.setVisible(Ctl::Countdown, false);
    handIn(drill);
}

void handIn(Drill& drill) {
    static const Text missingBefore = gbk("你还有");
    static const Text missingAfter = gbk("题没做，不可以交卷！");
    static const Text confirmMessage = gbk("你确认交卷吗？");
    const DrillSession& session = drill.session;
    if (session.remainingSeconds > 0) {
        const double missing =
            static_cast<double>(drillSize(session)) - static_cast<double>(answeredCount(session));
        if (missing > 1e-7) {
            showMessage(drill.main, joinTexts({missingBefore, realToText(missing), missingAfter}));
            return;
        }
        const std::uint64_t gradingsBefore = drill.gradings;
        if (showMessage(drill.main, confirmMessage, MessageButtons::YesNoQuestion) !=
            MessageResult::Yes)
            return;
        // The time-out graded the drill while the box was open: a late Yes
        // must not grade and report it a second time.
        if (drill.gradings != gradingsBefore) return;
    }
    gradeDrill(drill);
}

void gradeDrill(Drill& drill) {
    MainControls& main = drill.main;
    DrillSession& session = drill.session;
    ++drill.gradings;
    main.setTimerPeriod(0);
    // A refusal or question left open until the time-out would stay open
    // over a drill that is no longer running.
    main.closeMessages();
    const std::int32_t n = drillSize(session);
    // Before the first drill there is nothing to grade; the deduction is then
    // never used, so it is not computed as an infinity.
    session.pointsPerQuestion = n != 0 ? 100.0 / static_cast<double>(n) : 0.0;
    session.score = 100.0;
    main.setEnabled(Ctl::WrongListToggle, true);
    session.wrongRecords.clear();
    for (const QuestionRecord& record : session.records) {
        if (record.right()) continue;
        session.score -= session.pointsPerQuestion;
        session.wrongRecords.append(record);
    }
    main.setEnabled(Ctl::HandIn, false);
    main.openReport(fillReport(session));
}

}  // namespace numbrio
