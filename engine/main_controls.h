#pragma once
// The drill engine's view of the main window: its controls by role,
// whether the window is stretched, the countdown timer, message boxes and the two modal
// windows. The Qt window implements it; engine tests use an in-memory fake.
#include <array>
#include <cstddef>

#include "engine/colours.h"
#include "engine/message_boxes.h"
#include "rules/text.h"

namespace numbrio {

struct ReportContent;

// Controls of the main window, named by their role. Each one's design name
// (标签1, 编辑框2, 按钮3, …) is its object name in the design table.
enum class Ctl {
    QuestionNumber,   // 标签1, "第1题，共10题"
    AnswerCaption,    // 标签2, "答案："
    CountCaption,     // 标签3, "出题数"
    Question,         // 标签4
    Countdown,        // 标签5
    WrongList,        // 编辑框1
    AnswerBox,        // 编辑框2
    CountBox,         // 编辑框3
    Previous,         // 按钮1, 上一题
    Next,             // 按钮2, 下一题
    HandIn,           // 按钮3, 交卷
    Generate,         // 按钮4, 出题
    WrongListToggle,  // 按钮5, 列出错题 / 关闭错题
    Answer,           // 按钮6, 答题 / 修改
};

inline constexpr std::size_t kMainControlCount = static_cast<std::size_t>(Ctl::Answer) + 1;

// The roles' names, in the order of Ctl: the page marks each control with its
// role's name, and the engine tests' logs name the controls by them.
inline constexpr std::array<const char*, kMainControlCount> kCtlNames{
    "QuestionNumber", "AnswerCaption", "CountCaption",    "Question", "Countdown",
    "WrongList",      "AnswerBox",     "CountBox",        "Previous", "Next",
    "HandIn",         "Generate",      "WrongListToggle", "Answer"};

constexpr const char* ctlName(Ctl control) { return kCtlNames[static_cast<std::size_t>(control)]; }

class MainControls : public MessageBoxes {
  public:
    // Caption of a label or button, text of an edit box.
    virtual Text text(Ctl control) const = 0;
    // A write to an edit box reports exactly one text change, also when the
    // text stays the same.
    virtual void setText(Ctl control, const Text& text) = 0;
    virtual void setEnabled(Ctl control, bool enabled) = 0;
    virtual void setVisible(Ctl control, bool visible) = 0;
    virtual void setTextColor(Ctl control, Rgb colour) = 0;
    virtual void setFocus(Ctl control) = 0;
    // Stretched, the window is as high as needed to show the wrong-answer
    // list, which lies below its normal bottom edge; the design has both
    // heights.
    virtual void setWindowStretched(bool stretched) = 0;
    // 0 stops the countdown timer; rewriting the running period keeps its rhythm.
    virtual void setTimerPeriod(int milliseconds) = 0;
    // Both wait until the window has been closed; ticks go on meanwhile.
    // True when the settings window closed through its OK button, having
    // stored the settings.
    virtual bool showSettingsWindow() = 0;
    virtual void openReport(const ReportContent& content) = 0;
    // Closes the message boxes of the drill's operations that are still
    // open, as their escape button would (OK, or No): the drill they are
    // about has been graded. Their operations then resume as after a close.
    virtual void closeMessages() = 0;

  protected:
    ~MainControls() = default;
};

}  // namespace numbrio
