#include "engine/startup.h"

#include "engine/generation.h"
#include "rules/numbers.h"

namespace numbrio {
namespace {

// The write reports a text change, through which questionCount follows the
// box, to the same value.
void showQuestionCount(Drill& drill) {
    drill.main.setText(Ctl::CountBox, intToText(drill.settings.questionCount));
}

}  // namespace

void startUp(Drill& drill) {
    seedRandom(drill.random);
    drill.session.currentIndex = 1;
    drill.settings.minOperand = 0;
    drill.settings.maxOperand = 10;
    drill.settings.questionKinds = QuestionKinds::AddSub;
    drill.settings.secondsPerQuestion = 4;
    drill.main.showSettingsWindow();
    showQuestionCount(drill);
    generateDrill(drill);
}

void openSettings(Drill& drill) {
    if (drill.main.showSettingsWindow()) showQuestionCount(drill);
}

}  // namespace numbrio
