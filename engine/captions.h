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

inline const Text kAnswerCaption = gbk(kAnswerCaptionUtf8);
inline const Text kReviseCaption = gbk("修改");
inline const Text kOpenListCaption = gbk(kOpenListCaptionUtf8);
inline const Text kCloseListCaption = gbk("关闭错题");

}  // namespace numbrio
