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
// A shown window that grows past the bottom of its screen's available area
// moves up as far as needed, never above the area's top.
void setOuterHeight(QWidget& window, int outerHeight);
void centreOnScreen(QWidget& window);

// The designed colours are black text on white boxes over the light dialog
// colour; a dark desktop theme would leave that black text on a dark ground.
const QPalette& designPalette();

// Gives a window, message box or menu the designed palette and the interface
// font, whatever palette and font a desktop theme hands the program.
void useDesignLook(QWidget& window);

}  // namespace numbrio
