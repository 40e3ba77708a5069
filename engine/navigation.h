#pragma once
#include <cstdint>

#include "engine/drill.h"

namespace numbrio {

// The engine's own key code for Enter and its shift-state bits, whatever the
// toolkit's codes are.
inline constexpr std::int32_t kEnterKey = 13;
inline constexpr std::int32_t kShiftBit = 1;
inline constexpr std::int32_t kCtrlBit = 2;
inline constexpr std::int32_t kAltBit = 4;

// "第3题，共10题"
Text questionNumberCaption(std::int32_t current, std::int32_t count);

void goPrevious(Drill& drill);
void goNext(Drill& drill);
// Shows the question and stored answer at currentIndex; a position outside
// the drill shows nothing.
void showCurrentQuestion(Drill& drill);
// "答题" for an empty answer box, "修改" otherwise.
void refreshAnswerButton(Drill& drill);
// Stores the answer box in answer mode (counted, then on to the next
// question) or in revise mode (stored only).
void submitAnswer(Drill& drill);
// Enter, with any shift state, submits.
void answerBoxKeyDown(Drill& drill, std::int32_t keyCode, std::int32_t shiftState);

}  // namespace numbrio
