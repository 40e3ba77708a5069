#pragma once
// The drill engine's view of the main window: its controls by design name,
// the window's height, the countdown timer, message boxes and the two modal
// windows. The Qt window implements it; engine tests use an in-memory fake.
#include "engine/colours.h"
#include "engine/message_boxes.h"
#include "rules/text.h"

namespace numbrio {

struct ReportContent;

// Controls of the main window, named after their design names
// (标签1 … 标签5, 编辑框1 … 编辑框3, 按钮1 … 按钮6).
enum class Ctl {
    Label1,   // question number
    Label2,   // "答案："
    Label3,   // "出题数"
    Label4,   // the question
    Label5,   // countdown
    Edit1,    // wrong-answer list
    Edit2,    // answer box
    Edit3,    // count box
    Button1,  // previous
    Button2,  // next
    Button3,  // hand in
    Button4,  // generate
    Button5,  // wrong-answer list toggle
    Button6,  // answer / revise
};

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
    // Outer height, frame included.
    virtual void setWindowHeight(int height) = 0;
    // 0 stops the countdown timer; rewriting the running period keeps its rhythm.
    virtual void setTimerPeriod(int milliseconds) = 0;
    // Both wait until the window has been closed; ticks go on meanwhile.
    // True when the settings window closed through its OK button, having
    // stored the settings.
    virtual bool showSettingsWindow() = 0;
    virtual void openReport(const ReportContent& content) = 0;

  protected:
    ~MainControls() = default;
};

}  // namespace numbrio
