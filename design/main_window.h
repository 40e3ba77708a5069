#pragma once
// The main window's design. Its controls are listed in the order of Ctl.
#include <array>
#include <cstddef>

#include "design/design.h"
#include "engine/captions.h"
#include "engine/main_controls.h"

namespace numbrio {

inline constexpr WindowDesign kMainWindow{"MainWindow", "Numbrio", 448, 240};

inline constexpr DesignFont kSongTi14{"宋体", 14};

inline constexpr std::array kMainWindowControls{
    ControlDesign{"标签1", ControlKind::Label, {16, 8, 216, 24}, "第1题", kSongTi14, kBlack},
    ControlDesign{"标签2", ControlKind::Label, {98, 97, 48, 24}, "答案：", kSongTi14, kBlack},
    ControlDesign{"标签3", ControlKind::Label, {256, 6, 64, 24}, "出题数", kSongTi14, kBlack},
    ControlDesign{"标签4",
                  ControlKind::Label,
                  {32, 40, 376, 40},
                  "题目",
                  {"Arial", 26, true},
                  kBlack,
                  kWhite,
                  nullptr,
                  true},
    ControlDesign{
        "标签5", ControlKind::Label, {9, 134, 223, 24}, "剩余时间:00秒", kSongTi14, kBlack},
    // In the wrong-answer group box, below the normal bottom edge.
    ControlDesign{
        "编辑框1", ControlKind::List, {8, 16, 392, 160}, "", {}, kBlack, kWhite, "错误题目"},
    ControlDesign{"编辑框2",
                  ControlKind::IntegerEdit,
                  {162, 89, 104, 40},
                  "",
                  {"Arial", 14},
                  kBlack,
                  kWhite,
                  "答案"},
    // The narrow face, so that the largest count, "100000", fits the box.
    ControlDesign{"编辑框3",
                  ControlKind::TidiedIntegerEdit,
                  {328, 6, 40, 24},
                  "10",
                  {kNarrowFace, 9},
                  kBlack,
                  kWhite,
                  "出题数"},
    ControlDesign{"按钮1", ControlKind::Button, {16, 168, 80, 32}, "上一题"},
    ControlDesign{"按钮2", ControlKind::Button, {120, 168, 80, 32}, "下一题"},
    ControlDesign{"按钮3", ControlKind::Button, {272, 168, 72, 32}, "交卷"},
    ControlDesign{"按钮4", ControlKind::Button, {382, 2, 56, 32}, "出题"},
    ControlDesign{"按钮5", ControlKind::Button, {368, 168, 56, 32}, kOpenListCaptionUtf8},
    ControlDesign{"按钮6", ControlKind::Button, {306, 89, 56, 40}, kAnswerCaptionUtf8},
};

static_assert(kMainWindowControls.size() == kMainControlCount,
              "one design row for every control, in the order of Ctl");

// A pupil answers first: Tab runs from the answer box through the drill's
// buttons and the wrong-answer list (while it is in sight) to the count box
// and the generate button. The labels take no focus.
inline constexpr std::array kMainTabOrder{Ctl::AnswerBox, Ctl::Answer,   Ctl::Previous,
                                          Ctl::Next,      Ctl::HandIn,   Ctl::WrongListToggle,
                                          Ctl::WrongList, Ctl::CountBox, Ctl::Generate};

// Every control but the labels has its one place in the Tab order.
constexpr bool tabOrderHasEveryFocusableControlOnce() {
    for (std::size_t i = 0; i < kMainControlCount; ++i) {
        int places = 0;
        for (const Ctl stop : kMainTabOrder) places += static_cast<std::size_t>(stop) == i;
        if (places != (kMainWindowControls[i].kind == ControlKind::Label ? 0 : 1)) return false;
    }
    return true;
}
static_assert(tabOrderHasEveryFocusableControlOnce());

// The window's outer heights: the wrong-answer list out of sight below the
// normal bottom edge, and in sight.
inline constexpr int kNormalHeight = kMainWindow.height;
inline constexpr int kStretchedHeight = 440;

// The frame of the wrong-answer list.
inline constexpr ControlDesign kWrongListGroup{
    "分组框1", ControlKind::GroupBox, {16, 216, 408, 184}, "错误题目", {}, kBlack};

constexpr const ControlDesign& design(Ctl control) {
    return kMainWindowControls[static_cast<std::size_t>(control)];
}

}  // namespace numbrio
