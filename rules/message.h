#pragma once
// The button codes and result codes of the program's message boxes.

namespace numbrio {

// Codes, not enums: they are the ints a message box takes and returns.
namespace MessageButtons {
inline constexpr int OkOnly = 0;
inline constexpr int YesNoQuestion = 36;  // Yes and No buttons (4) with the question icon (32)
}  // namespace MessageButtons

namespace MessageResult {
inline constexpr int Ok = 0;
inline constexpr int Yes = 5;
inline constexpr int No = 6;
}  // namespace MessageResult

}  // namespace numbrio
