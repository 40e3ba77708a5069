#pragma once
// Window sizes are outer sizes, frame and title bar included. The client area
// is the outer size less a fixed frame allowance, whether or not a window
// manager draws a frame, so the controls below the normal bottom edge stay
// out of sight the same way everywhere.
class QWidget;

namespace numbrio {

inline constexpr int kFrameWidth = 6;    // left and right borders
inline constexpr int kFrameHeight = 30;  // title bar and top and bottom borders

// Fixed frame, close box only; not resizable.
void makeFixedWindow(QWidget& window, int outerWidth, int outerHeight);
void setOuterHeight(QWidget& window, int outerHeight);
void centreOnScreen(QWidget& window);

// Keeps a modal window above the shown window it blocks: window managers and
// Wayland compositors keep a transient window over its parent, which a
// parentless dialog does not get on Wayland.
void stayAbove(QWidget& window, const QWidget* opener);

}  // namespace numbrio
