#pragma once
// The settings and the drill of one run, with the random source and the main
// window they drive. Every engine operation is a free function of a Drill.
#include <cstdint>

#include "engine/main_controls.h"
#include "engine/question_kinds.h"
#include "engine/question_records.h"
#include "rules/random.h"

namespace numbrio {

struct DrillSettings {
    std::int32_t minOperand = 0;
    std::int32_t maxOperand = 0;
    std::int32_t questionKinds = 0;  // bits of kQuestionKinds' rows
    std::int32_t secondsPerQuestion = 0;
    std::int32_t questionCount = 0;

    friend bool operator==(const DrillSettings&, const DrillSettings&) = default;
};

struct DrillSession {
    // The drill on show: question i is record i.
    QuestionRecords records;
    // The questions the last grading found wrong, as they were graded: later
    // answers and a new drill leave them until the next grading.
    QuestionRecords wrongRecords;
    std::int32_t currentIndex = 0;
    std::int32_t remainingSeconds = 0;
    double pointsPerQuestion = 0.0;
    double score = 0.0;
    // The time allowance the drill was generated with: the seconds per
    // question may change in the settings while it runs.
    std::int32_t allowedSeconds = 0;

    friend bool operator==(const DrillSession&, const DrillSession&) = default;
};

// The number of questions of the drill on show, 0 before the first drill. The
// count box and the settings window choose the size of the next drill only.
inline std::int32_t drillSize(const DrillSession& session) { return session.records.length(); }

// The questions of the drill on show answered in answer mode, each once.
inline std::int32_t answeredCount(const DrillSession& session) {
    std::int32_t count = 0;
    for (const QuestionRecord& record : session.records) count += record.answered ? 1 : 0;
    return count;
}

// The count the settings window's count box opens with, unless a launcher
// presets another.
inline constexpr std::int32_t kOpeningCount = 10;

// The records are created empty with the Drill and released with it.
struct Drill {
    explicit Drill(MainControls& window) : main(window) {}

    DrillSettings settings;
    DrillSession session;
    RandomSource random;
    MainControls& main;
    // Counts gradings, so that an operation resuming after a message box can
    // tell that the drill was graded (by the time-out) while the box was open.
    std::uint64_t gradings = 0;
    // What the settings window's count box opens with.
    std::int32_t openingCount = kOpeningCount;
};

}  // namespace numbrio
