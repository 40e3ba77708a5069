#include "engine/generation.h"

#include <cmath>
#include <utility>

#include "engine/captions.h"
#include "engine/grading.h"
#include "engine/navigation.h"
#include "rules/numbers.h"

namespace numbrio {
namespace {

// One of the chosen kinds' operations, each as likely; a single one takes
// no draw.
Operation drawOperation(Drill& drill) {
    const Operations chosen = chosenOperations(drill.settings.questionKinds);
    return chosen.at(randomBetween(drill.random, 0, chosen.size() - 1));
}

// The seconds a drill of count questions at seconds each allows, as a real:
// the product of two 32-bit settings need not fit in one.
double allowance(std::int32_t count, std::int32_t seconds) {
    return static_cast<double>(count) * static_cast<double>(seconds);
}

// Why a drill of the stored count and seconds cannot be built, or nullptr.
const Text* drillRefusal(const Drill& drill) {
    static const Text zeroMessage = gbk("题目数不可为0");
    static const Text tooManyMessage =
        joinTexts({gbk("题目数不可超过"), intToText(kMaxQuestionCount)});
    static const Text tooLongMessage = gbk(tooLongReason());
    switch (checkCount(textToReal(drill.main.text(Ctl::CountBox)), drill.settings.questionCount)) {
        case CountCheck::Zero:
            return &zeroMessage;
        case CountCheck::TooMany:
            return &tooManyMessage;
        case CountCheck::Accepted:
            break;
    }
    const DrillSettings& settings = drill.settings;
    if (!drillTimeFits(settings.questionCount, settings.secondsPerQuestion)) {
        return &tooLongMessage;
    }
    return nullptr;
}

// Checks the drill before anything is touched, so that a refusal leaves a
// running drill exactly as it was.
bool drillAccepted(Drill& drill) {
    const Text* refusal = drillRefusal(drill);
    if (refusal == nullptr) return true;
    showMessage(drill.main, *refusal);
    drill.main.setFocus(Ctl::CountBox);
    return false;
}

}  // namespace

bool drillTimeFits(std::int32_t count, std::int32_t seconds) {
    // The countdown holds a 32-bit number of seconds; a larger allowance
    // would wrap, to a drill that times out at once or far too soon.
    return allowance(count, seconds) <= kMaxAllowedSeconds;
}

CountCheck checkCount(double boxValue, std::int32_t count) {
    if (std::fabs(boxValue) <= kRealTolerance || count < 1) return CountCheck::Zero;
    if (count > kMaxQuestionCount) return CountCheck::TooMany;
    return CountCheck::Accepted;
}

Question makeQuestion(std::int32_t a, std::int32_t b, Operation operation) {
    static const Text plus = "+";
    static const Text minus = "-";
    static const Text times = gbk("×");
    static const Text dividedBy = gbk("÷");
    const double ra = a;
    const double rb = b;
    Question q;
    // No default: the compiler names an operation without its case.
    switch (operation) {
        case Operation::Add:
            q = {joinTexts({intToText(a), plus, intToText(b)}), realToText(ra + rb)};
            break;
        case Operation::Subtract:
            if (a >= b) {
                q = {joinTexts({intToText(a), minus, intToText(b)}), realToText(ra - rb)};
            } else {
                q = {joinTexts({intToText(b), minus, intToText(a)}), realToText(rb - ra)};
            }
            break;
        case Operation::Multiply:
            q = {joinTexts({intToText(a), times, intToText(b)}), realToText(ra * rb)};
            break;
        case Operation::Divide: {
            const std::int32_t divisor = b == 0 ? 2 : b;
            q = {joinTexts({realToText(ra * divisor), dividedBy, intToText(divisor)}),
                 intToText(a)};
            break;
        }
    }
    return q;
}

void updateQuestionCount(Drill& drill) {
    // Wrapped past 32 bits, as every real stored into an integer is.
    drill.settings.questionCount = textToIntWrapping(drill.main.text(Ctl::CountBox));
}

void generateDrill(Drill& drill) {
    if (!drillAccepted(drill)) return;

    DrillSession& session = drill.session;
    const DrillSettings& settings = drill.settings;
    session.records.clear();
    session.allowedSeconds =
        truncToInt(allowance(settings.questionCount, settings.secondsPerQuestion));
    session.remainingSeconds = session.allowedSeconds;

    const std::int32_t n = settings.questionCount;
    session.records.reserve(n);
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int32_t a =
            randomBetween(drill.random, settings.minOperand, settings.maxOperand);
        const std::int32_t b =
            randomBetween(drill.random, settings.minOperand, settings.maxOperand);
        Question q = makeQuestion(a, b, drawOperation(drill));
        session.records.append({std::move(q.question), std::move(q.answer)});
    }

    session.currentIndex = 1;
    goPrevious(drill);

    MainControls& main = drill.main;
    main.setText(Ctl::Answer, answerCaption());
    main.setEnabled(Ctl::Next, true);
    main.setWindowStretched(false);
    main.setFocus(Ctl::AnswerBox);
    main.setText(Ctl::WrongListToggle, openListCaption());
    main.setEnabled(Ctl::WrongListToggle, false);
    main.setEnabled(Ctl::HandIn, true);
    // The countdown starts afresh: the whole allowance, in black, whatever the
    // last drill's countdown left behind.
    main.setTextColor(Ctl::Countdown, kBlack);
    main.setVisible(Ctl::Countdown, true);
    main.setText(Ctl::Countdown, remainingTimeCaption(session.remainingSeconds));
    main.setTimerPeriod(kTickMilliseconds);
}

}  // namespace numbrio
