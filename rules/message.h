#pragma once
// Modal message boxes: the button codes and result codes the program uses,
// and the title rule. The platform that shows the box is passed in.
#include <optional>
#include <string_view>

#include "rules/text.h"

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

// Whatever shows a message box: waits until it is closed and says which
// button closed it. The message's CR LF starts a new line.
class MessageBoxes {
  public:
    virtual int messageBox(const Text& message, int buttons, const Text& title) = 0;

  protected:
    ~MessageBoxes() = default;
};

// The title is "信息：" when none is given; a given empty title stays empty.
int showMessage(MessageBoxes& boxes, const Text& message, int buttons = OkOnly,
                const std::optional<Text>& title = std::nullopt);

}  // namespace numbrio
