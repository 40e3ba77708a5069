#pragma once
// The Qt windows' frame: their outer sizes less the design's frame allowance.
#include "design/window_frame.h"

class QPalette;
class QWidget;

namespace numbrio {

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
