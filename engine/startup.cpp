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

void startUp(Drill& drill, const Presets& presets) {
    seedRandom(drill.random);
    drill.session.currentIndex = 1;
    // A preset count is kept, as the others are, when the settings window
    // closes without OK; without one, the count is 0.
    drill.settings = presets.settings;
    drill.openingCount = presets.count;
    drill.main.showSettingsWindow();
    showQuestionCount(drill);
    generateDrill(drill);
}

void openSettings(Drill& drill) {
    if (drill.main.showSettingsWindow()) showQuestionCount(drill);
}

}  // namespace numbrio
