#pragma once
#include <cstdint>

#include "engine/drill.h"

namespace numbrio {

// How many questions a grading counts: questionCount, but never more than
// the largest drill, because the count box can be raised during a drill to
// billions, and every question past the lists takes a wrong-list entry.
std::int32_t gradedCount(const DrillSettings& settings);

// One second of the countdown; at zero the time-out hands the drill in.
void countdownTick(Drill& drill);

// With time left: refuses while answers are missing, otherwise asks for
// confirmation. Without time left: grades at once.
void handIn(Drill& drill);

// Stops the countdown, scores the drill, collects the wrong answers and opens
// the report.
void gradeDrill(Drill& drill);

}  // namespace numbrio
