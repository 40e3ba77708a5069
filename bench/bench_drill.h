#pragma once
// A drill of every kind over 0..1000 against a main window that does nothing,
// as the drill benchmarks time it, natively and as WebAssembly.
#include <cstdint>

#include "bench/null_main_window.h"
#include "engine/drill.h"
#include "rules/numbers.h"
#include "rules/random.h"

namespace numbrio::bench {

struct BenchDrill {
    NullMainWindow window;
    Drill drill{window};

    explicit BenchDrill(std::int32_t count) {
        seedRandom(drill.random, 12345);
        drill.settings.minOperand = 0;
        drill.settings.maxOperand = 1000;
        drill.settings.questionKinds = QuestionKinds::All;
        drill.settings.secondsPerQuestion = 4;
        drill.settings.questionCount = count;
        window.setText(Ctl::CountBox, intToText(count));
    }

    // Every question answered, every answer wrong: answers are never negative.
    void answerAllWrong() {
        QuestionRecords& records = drill.session.records;
        for (int i = 1; i <= records.length(); ++i) {
            records.find(i)->givenAnswer = "-1";
            records.find(i)->answered = true;
        }
    }
};

}  // namespace numbrio::bench
