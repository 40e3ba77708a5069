#pragma once
// Captions that are also states: the answer button's caption is the answer
// mode, the wrong-answer button's caption is whether the list is open. The
// program decides on what the buttons say, not on a flag beside them, so that
// the mode and the caption the pupil reads can never disagree; the engine
// therefore reads the designed captions from the main window's design table.
#include "engine/main_window_design.h"
#include "rules/codepage.h"

namespace numbrio {

// The designed captions are the states the window starts in. Each is
// converted when first asked for, so that start-up does not unpack the code
// page's table before the first window is drawn.
inline const Text& answerCaption() {
    static const Text caption = gbk(design(Ctl::Answer).caption);
    return caption;
}
inline const Text& reviseCaption() {
    static const Text caption = gbk("修改");
    return caption;
}
inline const Text& openListCaption() {
    static const Text caption = gbk(design(Ctl::WrongListToggle).caption);
    return caption;
}
inline const Text& closeListCaption() {
    static const Text caption = gbk("关闭错题");
    return caption;
}

}  // namespace numbrio
