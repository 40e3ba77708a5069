#pragma once
#include "rules/message.h"

namespace numbrio {

// Message boxes that belong to no window and are modal to the whole program,
// with Chinese button texts.
class QtMessageBoxes : public MessageBoxes {
  public:
    int messageBox(const Text& message, int buttons, const Text& title) override;
};

}  // namespace numbrio
