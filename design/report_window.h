#pragma once
// The report window's design: the sentence frame, the figures that lie over
// its blanks, the verdict below and the OK button.
#include <array>

#include "design/design.h"
#include "engine/report.h"

namespace numbrio::report_design {

inline constexpr WindowDesign kWindow{"ReportWindow", "本次练习情况统计", 380, 250};

// Each blank is a run of spaces that a figure covers.
inline constexpr ControlDesign kFrame{"标签1",
                                      ControlKind::Label,
                                      {8, 13, 360, 120},
                                      "一共       道题，做了     道。\n"
                                      "你做对     道，错了     道！\n"
                                      "用时      秒，平均每题     秒。\n"
                                      "\n"
                                      "最后得分是         分",
                                      {"宋体", 16, true},
                                      kBlack};

inline constexpr DesignFont kArial16{"Arial", 16};

inline constexpr ControlDesign kQuestions{
    "标签2", ControlKind::Label, {74, 10, 70, 24}, "", kArial16, kBlue, {}, nullptr, true};
inline constexpr ControlDesign kAnswered{
    "标签9", ControlKind::Label, {258, 10, 56, 24}, "", kArial16, kBlue, {}, nullptr, true};
inline constexpr ControlDesign kRight{
    "标签3", ControlKind::Label, {102, 34, 56, 20}, "", kArial16, kGreen, {}, nullptr, true};
inline constexpr ControlDesign kWrong{
    "标签4", ControlKind::Label, {248, 37, 56, 16}, "", kArial16, kRed, {}, nullptr, true};
inline constexpr ControlDesign kSeconds{
    "标签5", ControlKind::Label, {56, 59, 56, 16}, "", kArial16, kLightBlue, {}, nullptr, true};
inline constexpr ControlDesign kAverage{
    "标签8", ControlKind::Label, {260, 58, 56, 16}, "", kArial16, kLightBlue, {}, nullptr, true};
inline constexpr ControlDesign kScore{"标签6",
                                      ControlKind::Label,
                                      {184, 86, 104, 40},
                                      "",
                                      {"Arial Black", 26, true},
                                      kRed,
                                      {},
                                      nullptr,
                                      true};
// Its colour is the verdict's own where it has one.
inline constexpr ControlDesign kVerdict{
    "标签7", ControlKind::Label, {8, 136, 360, 32}, "", {"黑体", 16}, kRed, {}, nullptr, true};
inline constexpr ControlDesign kOk{"按钮1", ControlKind::Button, {144, 177, 80, 32}, "确定"};

inline constexpr std::array kControls{kFrame,   kQuestions, kAnswered, kRight,   kWrong,
                                      kSeconds, kAverage,   kScore,    kVerdict, kOk};

// Each figure with the part of the report it shows, in the order of the
// frame's blanks: the frame read with its blanks filled in this order is the
// report's sentence.
struct Figure {
    const ControlDesign& label;
    Text ReportContent::*value;
};
inline const std::array kFigures{Figure{kQuestions, &ReportContent::questionCount},
                                 Figure{kAnswered, &ReportContent::answeredCount},
                                 Figure{kRight, &ReportContent::rightCount},
                                 Figure{kWrong, &ReportContent::wrongCount},
                                 Figure{kSeconds, &ReportContent::secondsUsed},
                                 Figure{kAverage, &ReportContent::average},
                                 Figure{kScore, &ReportContent::score}};

}  // namespace numbrio::report_design
