#pragma once
// Captions that are also states: the answer button's caption is the answer
// mode, the wrong-answer button's caption is whether the list is open. The
// program decides on what the buttons say, not on a flag beside them, so that
// the mode and the caption the pupil reads can never disagree; the engine
// therefore reads the designed captions from the main window's design table.
#include "engine/main_window_design.h"
#include "rules/codepage.h"

namespace numbrio {

// The designed captions are the states the window starts in.
inline const Text kAnswerCaption = gbk(design(Ctl::Answer).caption);
inline const Text kReviseCaption = gbk("修改");
inline const Text kOpenListCaption = gbk(design(Ctl::WrongListToggle).caption);
inline const Text kCloseListCaption = gbk("关闭错题");

}  // namespace numbrio
