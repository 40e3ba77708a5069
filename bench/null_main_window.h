#pragma once
// A main window that keeps only the texts the engine reads back (the count
// box, the answer box, the button captions) and does nothing else, so that
// the benchmarks time the engine and not a window or a log.
#include <array>

#include "engine/main_controls.h"

namespace numbrio::bench {

class NullMainWindow : public MainControls {
  public:
    Text text(Ctl control) const override { return texts_[static_cast<std::size_t>(control)]; }
    void setText(Ctl control, const Text& text) override {
        // The wrong-answer list is never read back; copying it would time the copy.
        if (control != Ctl::WrongList) texts_[static_cast<std::size_t>(control)] = text;
    }
    void setEnabled(Ctl, bool) override {}
    void setVisible(Ctl, bool) override {}
    void setTextColor(Ctl, Rgb) override {}
    void setFocus(Ctl) override {}
    void setWindowStretched(bool) override {}
    void setTimerPeriod(int) override {}
    bool showSettingsWindow() override { return false; }
    void openReport(const ReportContent&) override {}
    void closeMessages() override {}
    int messageBox(const Text&, int, const Text&) override { return MessageResult::Ok; }

  private:
    std::array<Text, kMainControlCount> texts_{};
};

}  // namespace numbrio::bench
