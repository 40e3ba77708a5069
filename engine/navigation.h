#pragma once
#include <cstdint>

#include "engine/drill.h"

namespace numbrio {

// The key code of Enter, whatever the toolkit's own code is.
inline constexpr std::int32_t kEnterKey = 13;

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
// A key pressed in the answer box: Enter submits, whatever shift keys are held.
void answerBoxKeyDown(Drill& drill, std::int32_t keyCode);

}  // namespace numbrio
