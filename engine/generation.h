#pragma once
#include <cstdint>

#include "engine/drill.h"

namespace numbrio {

// The largest drill the program builds; a larger count is refused.
inline constexpr std::int32_t kMaxQuestionCount = 100000;

struct Question {
    Text question;
    Text answer;
};

// The question and its correct answer for operands a and b: a subtraction puts
// the larger operand first, a division is built from its quotient a and its
// divisor b (2 when b is 0), results are computed as reals.
Question makeQuestion(std::int32_t a, std::int32_t b, Operation operation);

// The count box's text changed: questionCount follows it.
void updateQuestionCount(Drill& drill);

// Builds a new drill of questionCount questions, shows question 1 and starts
// the countdown. A refused count changes nothing at all.
void generateDrill(Drill& drill);

}  // namespace numbrio
