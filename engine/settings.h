#pragma once
// The settings window's logic: what it shows when it opens and what its OK
// button stores.
#include <array>

#include "engine/drill.h"

namespace numbrio {

struct SettingsForm {
    Text minOperand;
    Text maxOperand;
    Text secondsPerQuestion;  // the seconds box's edit field
    // Each kind's check box, in the order of kQuestionKinds.
    std::array<bool, kQuestionKinds.size()> kinds{};
    Text questionCount;
};

// The combo box's list of seconds per question.
inline constexpr const char* kSecondsChoices[] = {"3",  "4",  "5",  "6",  "8",
                                                  "10", "12", "15", "20", "25"};

// Whether the settings take this many seconds per question.
bool secondsAccepted(std::int32_t seconds);

// The form as the window opens: the current settings, and as the count always
// the same number, 10 unless a launcher presets another.
SettingsForm fillSettings(const DrillSettings& settings, std::int32_t count = kOpeningCount);

enum class SettingsOutcome {
    Stored,          // the window may close
    Refused,         // the window stays open; the focus stays where it is
    SecondsRefused,  // the window stays open; the focus goes to the seconds field
};

// Checks the form and stores it. A refusal has told the pupil why; the checks
// run in order and what an earlier one stored stays stored (the operand range
// when the question kinds are missing; the range and the kinds when the
// seconds per question are below 1).
SettingsOutcome applySettings(const SettingsForm& form, DrillSettings& settings,
                              MessageBoxes& boxes);

}  // namespace numbrio
