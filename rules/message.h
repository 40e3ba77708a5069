#pragma once
// The button codes and result codes of the program's message boxes.

namespace numbrio {

enum MessageButtons : int {
    OkOnly = 0,
    YesNoQuestion = 36,  // Yes and No buttons (4) with the question icon (32)
};

enum MessageResult : int {
    ResultOk = 0,
    ResultCancel = 1,
    ResultAbort = 2,
    ResultRetry = 3,
    ResultIgnore = 4,
    ResultYes = 5,
    ResultNo = 6,
};

}  // namespace numbrio
