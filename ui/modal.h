#pragma once
class QDialog;
class QWidget;

namespace numbrio {

// Opens `window` (a modal window or a message box) above the window it
// blocks, waits until it is closed, and gives the keyboard back; returns
// what exec() returned.
//
// The blocked window is the modal window open at the time, or else `home`
// (the main window). Window managers and Wayland compositors keep a
// transient window over its parent, which a parentless dialog does not get
// on Wayland. When the window closes, the modal window still open under it,
// or else `home`, becomes the active window again with the focus where it
// was left: without a window manager nothing else would, and X would hand
// the keys to whatever window lies under the pointer.
int runModal(QDialog& window, QWidget* home);

}  // namespace numbrio
