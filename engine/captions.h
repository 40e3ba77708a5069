#pragma once
// Captions that are also states: the answer button's caption is the answer
// mode, the wrong-answer button's caption is whether the list is open.
#include "engine/main_window_design.h"
#include "rules/codepage.h"

namespace numbrio {

// The designed captions are the states the window starts in.
inline const Text kAnswerCaption = gbk(design(Ctl::Answer).caption);
inline const Text kReviseCaption = gbk("修改");
inline const Text kOpenListCaption = gbk(design(Ctl::WrongListToggle).caption);
inline const Text kCloseListCaption = gbk("关闭错题");

inline constexpr int kNormalHeight = kMainWindow.height;
inline constexpr int kStretchedHeight = 440;
inline constexpr int kTickMilliseconds = 1000;

}  // namespace numbrio
