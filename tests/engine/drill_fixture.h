#pragma once
// One drill wired to the fake main window, with the few steps most engine
// tests start from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/drill.h"
#include "engine/generation.h"
#include "engine/navigation.h"
#include "rules/codepage.h"
#include "rules/random.h"
#include "tests/engine/fake_main_window.h"
#include "tests/engine/settings_printer.h"

namespace numbrio::testing {

// One field of every record, in order, as UTF-8.
inline std::vector<std::string> utf8List(const QuestionRecords& records,
                                         Text QuestionRecord::*field) {
    std::vector<std::string> out;
    for (const QuestionRecord& record : records) out.push_back(gbkToUtf8(record.*field));
    return out;
}
inline std::vector<std::string> questionsOf(const QuestionRecords& records) {
    return utf8List(records, &QuestionRecord::question);
}
inline std::vector<std::string> correctAnswersOf(const QuestionRecords& records) {
    return utf8List(records, &QuestionRecord::correctAnswer);
}
inline std::vector<std::string> givenAnswersOf(const QuestionRecords& records) {
    return utf8List(records, &QuestionRecord::givenAnswer);
}

// Everything a refused or declined action must leave alone: the whole run's
// records and what the window shows.
struct DrillState {
    DrillSettings settings;
    DrillSession session;
    RandomSource random;
    std::uint64_t gradings = 0;
    std::map<Ctl, Text> texts;
    std::map<Ctl, bool> enabled, visible;
    std::map<Ctl, Rgb> colours;
    int height = 0, timerPeriod = 0;
    std::size_t reports = 0;

    static DrillState of(const Drill& drill, const FakeMainWindow& fake) {
        return {drill.settings, drill.session,    drill.random,       drill.gradings,
                fake.texts,     fake.enabled,     fake.visible,       fake.colours,
                fake.height,    fake.timerPeriod, fake.reports.size()};
    }
};

inline void expectSameState(const DrillState& before, const DrillState& after) {
    // The records first, as text, so that a failure shows what changed in them.
    EXPECT_EQ(questionsOf(after.session.records), questionsOf(before.session.records));
    EXPECT_EQ(givenAnswersOf(after.session.records), givenAnswersOf(before.session.records));
    EXPECT_TRUE(after.session == before.session) << "the session changed";
    EXPECT_TRUE(after.settings == before.settings) << "the settings changed";
    EXPECT_TRUE(after.random == before.random) << "questions were drawn";
    EXPECT_EQ(after.gradings, before.gradings);
    EXPECT_TRUE(after.texts == before.texts) << "a control's text changed";
    EXPECT_TRUE(after.enabled == before.enabled) << "a control was enabled or disabled";
    EXPECT_TRUE(after.visible == before.visible) << "a control was shown or hidden";
    EXPECT_TRUE(after.colours == before.colours) << "a colour changed";
    EXPECT_EQ(after.height, before.height);
    EXPECT_EQ(after.timerPeriod, before.timerPeriod);
    EXPECT_EQ(after.reports, before.reports);
}

class DrillFixture : public ::testing::Test {
  protected:
    DrillFixture() { fake.drill = &drill; }

    // A drill generated from a fixed seed; with seed 2 and the default range
    // 0..10 of additions and subtractions its first three questions are
    // 1+0=1, 8+4=12 and 9-4=5.
    void generate(int count, std::int32_t seed = 2, std::int32_t kinds = QuestionKinds::AddSub,
                  std::int32_t seconds = 4, std::int32_t minOperand = 0,
                  std::int32_t maxOperand = 10) {
        drill.settings.minOperand = minOperand;
        drill.settings.maxOperand = maxOperand;
        drill.settings.questionKinds = kinds;
        drill.settings.secondsPerQuestion = seconds;
        seedRandom(drill.random, seed);
        fake.type(Ctl::CountBox, std::to_string(count));
        generateDrill(drill);
    }

    // The pupil types into the answer box and presses Enter.
    void answer(const std::string& utf8Text) {
        fake.type(Ctl::AnswerBox, utf8Text);
        answerBoxKeyDown(drill, kEnterKey);
    }

    // Drops what has been logged, so that a test sees only the step under test.
    void forget() {
        fake.log.clear();
        fake.messages.clear();
    }

    // Whether `first` was written, and before any `then`: for the orderings a
    // pupil can see (the countdown stops before the time-up box opens).
    ::testing::AssertionResult loggedBefore(const std::string& first,
                                            const std::string& then) const {
        const auto a = std::find(fake.log.begin(), fake.log.end(), first);
        const auto b = std::find(fake.log.begin(), fake.log.end(), then);
        if (a == fake.log.end()) return ::testing::AssertionFailure() << "no \"" << first << "\"";
        if (b == fake.log.end()) return ::testing::AssertionFailure() << "no \"" << then << "\"";
        if (a > b) return ::testing::AssertionFailure() << "\"" << then << "\" came first";
        return ::testing::AssertionSuccess();
    }

    DrillState state() const { return DrillState::of(drill, fake); }

    FakeMainWindow fake;
    Drill drill{fake};
};

}  // namespace numbrio::testing
