#pragma once
#include <cstdint>

#include "engine/drill.h"

namespace numbrio {

// The countdown ticks once a second.
inline constexpr int kTickMilliseconds = 1000;
// With this many seconds left the countdown turns red, and a screen reader
// is told so once.
inline constexpr std::int32_t kLastSeconds = 10;

// "剩余时间：39秒"
Text remainingTimeCaption(std::int32_t seconds);

// One second of the countdown; at zero the time-out hands the drill in.
void countdownTick(Drill& drill);

// With time left: refuses while answers are missing, otherwise asks for
// confirmation. Without time left: grades at once.
void handIn(Drill& drill);

// Stops the countdown, scores the drill, collects the wrong answers and opens
// the report.
void gradeDrill(Drill& drill);

}  // namespace numbrio
