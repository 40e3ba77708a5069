#pragma once
#include <cstdint>
#include <limits>
#include <string>

#include "engine/drill.h"

namespace numbrio {

// The largest drill the program builds; a larger count is refused.
inline constexpr std::int32_t kMaxQuestionCount = 100000;
// The longest drill the countdown can hold; a longer one is refused.
inline constexpr std::int32_t kMaxAllowedSeconds = std::numeric_limits<std::int32_t>::max();

enum class CountCheck { Accepted, Zero, TooMany };

// The count check of generating a drill: the count box's value within
// kRealTolerance of zero, or a stored count below 1, is zero; above the largest drill, too many.
CountCheck checkCount(double boxValue, std::int32_t count);

// Whether the countdown can hold a drill of count questions at seconds each:
// at most kMaxAllowedSeconds in all.
bool drillTimeFits(std::int32_t count, std::int32_t seconds);

// Why a drill that does not fit the countdown is refused, in UTF-8.
inline std::string tooLongReason() {
    return "总时间不可超过" + std::to_string(kMaxAllowedSeconds) + "秒";
}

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
// the countdown. A refused count or time allowance changes nothing at all.
void generateDrill(Drill& drill);

}  // namespace numbrio
