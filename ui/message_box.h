#pragma once
#include "rules/message.h"

class QWidget;

namespace numbrio {

// Message boxes that belong to no window and are modal to the whole program,
// with Chinese button texts. When one closes, the keyboard goes back to
// `home` unless another modal window is still open.
class QtMessageBoxes : public MessageBoxes {
  public:
    explicit QtMessageBoxes(QWidget* home = nullptr) : home_(home) {}

    int messageBox(const Text& message, int buttons, const Text& title) override;

    // A window manager draws the title beside its buttons: at most a window
    // icon and the minimise, maximise and close buttons of a roomy theme.
    static constexpr int kTitleBarButtonsWidth = 4 * 32;

  private:
    QWidget* home_;
};

}  // namespace numbrio
