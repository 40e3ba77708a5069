#pragma once
// The settings window's design. A box is never lower than its font needs:
// its height here is the least it gets (0: as high as its font needs). The
// question kinds' check boxes are in their own table, kKindCheckBoxes.
#include <array>

#include "design/design.h"
#include "engine/question_kinds.h"

namespace numbrio::settings_design {

inline constexpr WindowDesign kWindow{"SettingsWindow", "设置", 147, 233};

inline constexpr ControlDesign kMinimumCaption{
    "标签2", ControlKind::Label, {8, 12, 48, 24}, "最小数", {}, kBlack};
inline constexpr ControlDesign kMinimum{
    "编辑框1", ControlKind::IntegerEdit, {56, 16, 56, 16}, "", {}, kBlack, kWhite, "最小数"};
inline constexpr ControlDesign kMaximumCaption{
    "标签1", ControlKind::Label, {8, 40, 40, 24}, "最大数", {}, kBlack};
inline constexpr ControlDesign kMaximum{
    "编辑框2", ControlKind::IntegerEdit, {56, 44, 56, 16}, "", {}, kBlack, kWhite, "最大数"};
inline constexpr ControlDesign kSeconds{
    "组合框1", ControlKind::ComboBox, {8, 72, 48, 0}, "", {}, kBlack, kWhite, "秒做1道题"};
inline constexpr ControlDesign kSecondsCaption{
    "标签3", ControlKind::Label, {64, 72, 64, 24}, "秒做1道题", {}, kBlack};
inline constexpr ControlDesign kCountCaption{
    "标签4", ControlKind::Label, {10, 133, 40, 24}, "题目数：", {}, kBlack};
// The narrow face, so that the largest count, "100000", fits the box.
inline constexpr ControlDesign kCount{
    "编辑框3", ControlKind::IntegerEdit, {72, 136, 40, 20}, "", {kNarrowFace, 9}, kBlack, kWhite,
    "题目数"};
inline constexpr ControlDesign kOk{"按钮1", ControlKind::Button, {42, 168, 56, 32}, "确定"};

// Each question kind's check box, in the order of kQuestionKinds; the window
// places them before the count.
inline constexpr std::array kKindCheckBoxes{
    ControlDesign{"选择框1", ControlKind::CheckBox, {16, 101, 56, 24}, "加减"},
    ControlDesign{"选择框2", ControlKind::CheckBox, {80, 101, 56, 24}, "乘除"},
};
static_assert(kKindCheckBoxes.size() == kQuestionKinds.size(), "a check box for every kind");

inline constexpr std::array kControls{kMinimumCaption, kMinimum, kMaximumCaption,
                                      kMaximum,        kSeconds, kSecondsCaption,
                                      kCountCaption,   kCount,   kOk};

}  // namespace numbrio::settings_design
