#pragma once
#include "engine/message_boxes.h"

class QWidget;

namespace numbrio {

// Message boxes that are modal to the whole program, with Chinese button
// texts, kept above the window they block. When one closes, the keyboard goes
// back to the owner (the main window) unless another modal window is still
// open.
class QtMessageBoxes : public MessageBoxes {
  public:
    // A box stays above the modal window open at the time, or else above the
    // owner.
    explicit QtMessageBoxes(QWidget* owner = nullptr) : owner_(owner) {}

    int messageBox(const Text& message, int buttons, const Text& title) override;

    // A window manager draws the title beside its buttons: at most a window
    // icon and the minimise, maximise and close buttons of a roomy theme.
    static constexpr int kTitleBarButtonsWidth = 4 * 32;

  private:
    QWidget* owner_;
};

}  // namespace numbrio
