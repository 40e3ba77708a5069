#pragma once
// Modal message boxes as the engine opens them. The window shows them; engine
// tests answer them in memory.
#include <optional>

#include "rules/message.h"
#include "rules/text.h"

namespace numbrio {

// Whatever shows a message box: waits until it is closed and says which
// button closed it. The message's CR LF starts a new line.
class MessageBoxes {
  public:
    virtual int messageBox(const Text& message, int buttons, const Text& title) = 0;

  protected:
    ~MessageBoxes() = default;
};

// The title is "信息：" when none is given; a given empty title stays empty.
int showMessage(MessageBoxes& boxes, const Text& message, int buttons = MessageButtons::OkOnly,
                const std::optional<Text>& title = std::nullopt);

}  // namespace numbrio
