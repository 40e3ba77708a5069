#pragma once
// Window sizes are outer sizes, frame and title bar included. The client area
// is the outer size less a fixed frame allowance, whether or not a window
// manager draws a frame, so the controls below the normal bottom edge stay
// out of sight the same way everywhere.
class QPalette;
class QWidget;

namespace numbrio {

inline constexpr int kFrameWidth = 6;    // left and right borders
inline constexpr int kFrameHeight = 30;  // title bar and top and bottom borders

// Fixed frame, close box only; not resizable. The window draws in its
// designed colours, whatever the desktop's theme.
void makeFixedWindow(QWidget& window, int outerWidth, int outerHeight);
void setOuterHeight(QWidget& window, int outerHeight);
void centreOnScreen(QWidget& window);

// Keeps a modal window above the shown window it blocks: window managers and
// Wayland compositors keep a transient window over its parent, which a
// parentless dialog does not get on Wayland.
void stayAbove(QWidget& window, const QWidget* opener);

// The designed colours are black text on white boxes over the light dialog
// colour; a dark desktop theme would leave that black text on a dark ground.
const QPalette& designPalette();

// Gives a window, message box or menu the designed palette and the interface
// font, whatever palette and font a desktop theme hands the program.
void useDesignLook(QWidget& window);

// Without a window manager nothing gives the main window the keyboard back
// when a modal window or message box closes: X hands the keys to whatever
// window lies under the pointer. Call after one closes: unless another modal
// window is still open, `home` becomes the active window again.
void returnKeyboard(QWidget* home);

}  // namespace numbrio
