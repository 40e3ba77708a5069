#pragma once
// Window sizes are outer sizes, frame and title bar included. The client area
// is the outer size less a fixed frame allowance, whether or not a window
// manager draws a frame, so the controls below the normal bottom edge stay
// out of sight the same way everywhere.

namespace numbrio {

inline constexpr int kFrameWidth = 6;    // left and right borders
inline constexpr int kFrameHeight = 30;  // title bar and top and bottom borders

}  // namespace numbrio
