#pragma once
#include "rules/message.h"

class QWidget;

namespace numbrio {

// Message boxes that are modal to the whole program, with Chinese button
// texts, kept above the window they block.
class QtMessageBoxes : public MessageBoxes {
  public:
    // A box stays above the modal window open at the time, or else above the
    // owner (the main window).
    explicit QtMessageBoxes(const QWidget* owner = nullptr) : owner_(owner) {}

    int messageBox(const Text& message, int buttons, const Text& title) override;

  private:
    const QWidget* owner_;
};

}  // namespace numbrio
