#pragma once
// Captions that are also states: the answer button's caption is the answer
// mode, the wrong-answer button's caption is whether the list is open. The
// program decides on what the buttons say, not on a flag beside them, so that
// the mode and the caption the pupil reads can never disagree; the main
// window's design therefore takes its buttons' first captions from here.
#include "rules/codepage.h"

namespace numbrio {

// The captions the two buttons start with, as the design writes them (UTF-8).
inline constexpr const char* kAnswerCaptionUtf8 = "答题";
inline constexpr const char* kOpenListCaptionUtf8 = "列出错题";

// Each in GBK, converted when first asked for, so that start-up does not
// unpack the code page's table before the first window is drawn.
inline const Text& answerCaption() {
    static const Text caption = gbk(kAnswerCaptionUtf8);
    return caption;
}
inline const Text& reviseCaption() {
    static const Text caption = gbk("修改");
    return caption;
}
inline const Text& openListCaption() {
    static const Text caption = gbk(kOpenListCaptionUtf8);
    return caption;
}
inline const Text& closeListCaption() {
    static const Text caption = gbk("关闭错题");
    return caption;
}

}  // namespace numbrio
