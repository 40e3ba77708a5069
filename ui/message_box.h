#pragma once
#include <QPointer>
#include <vector>

#include "engine/message_boxes.h"

class QMessageBox;
class QWidget;

namespace numbrio {

// Message boxes that are modal to the whole program, with Chinese button
// texts, kept above the window they block. When one closes, the window it
// blocked (or else the owner, the main window) has the keyboard again.
class QtMessageBoxes : public MessageBoxes {
  public:
    // A box stays above the modal window open at the time, or else above the
    // owner.
    explicit QtMessageBoxes(QWidget* owner = nullptr) : owner_(owner) {}

    int messageBox(const Text& message, int buttons, const Text& title) override;

    // Closes the boxes opened here that are still open, as their escape
    // button would.
    void closeOpenBoxes();

    // A window manager draws the title beside its buttons: at most a window
    // icon and the minimise, maximise and close buttons of a roomy theme.
    static constexpr int kTitleBarButtonsWidth = 4 * 32;

  private:
    QWidget* owner_;
    std::vector<QPointer<QMessageBox>> open_;  // innermost last
};

}  // namespace numbrio
