// The designed colours hold under any desktop theme: a dark palette changes
// nothing that a window draws.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <functional>
#include <memory>

#include "engine/captions.h"
#include "engine/main_window_design.h"
#include "engine/report.h"
#include "rules/codepage.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/report_window.h"
#include "ui/report_window_design.h"
#include "ui/settings_window.h"
#include "ui/settings_window_design.h"
#include "ui_test_support.h"

namespace numbrio {
namespace {

using testing::control;

// A desktop theme with light text on dark grounds.
QPalette darkPalette() { return QPalette(QColor(60, 60, 60), QColor(40, 40, 40)); }

int differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
    }
    return differing;
}

class DesignColours : public ::testing::Test {
  protected:
    void TearDown() override { QApplication::setPalette(light_); }

    const QPalette light_ = QApplication::palette();
    DrillSettings settings_{0, 10, QuestionKinds::AddSub, 4, 10};
    QtMessageBoxes boxes_;
};

struct WindowCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>(DrillSettings&, MessageBoxes&)> make;
};

std::unique_ptr<QWidget> stretchedMainWindow(DrillSettings&, MessageBoxes&) {
    auto window = std::make_unique<MainWindow>();
    window->setText(Ctl::WrongList, gbk("1+1=2    你的答案3"));
    window->setWindowHeight(kStretchedHeight);
    return window;
}

std::unique_ptr<QWidget> report(DrillSettings&, MessageBoxes&) {
    ReportContent content =
        testing::reportWith({"10", "10", "8", "2", "37", "3.7", "80"}, "一般般啦，要努力呀！");
    content.verdictColour = Rgb{0, 0, 255};
    return std::make_unique<ReportWindow>(content);
}

const WindowCase kWindows[] = {
    {"main window with its wrong-answer list", stretchedMainWindow},
    {"settings window",
     [](DrillSettings& s, MessageBoxes& b) { return std::make_unique<SettingsWindow>(s, b); }},
    {"report window", report},
};

TEST_F(DesignColours, ADarkDesktopPaletteChangesNothingDrawn) {
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.name);
        QApplication::setPalette(light_);
        std::unique_ptr<QWidget> window = c.make(settings_, boxes_);
        const QImage inLight = window->grab().toImage();
        QApplication::setPalette(darkPalette());
        EXPECT_EQ(differingPixels(window->grab().toImage(), inLight), 0)
            << "after the theme changed";
        std::unique_ptr<QWidget> opened = c.make(settings_, boxes_);
        EXPECT_EQ(differingPixels(opened->grab().toImage(), inLight), 0)
            << "opened under the dark theme";
    }
}

// Each colour the windows' designs name, looked up under a dark theme.
TEST_F(DesignColours, NamedColoursAreTheDesignedOnes) {
    QApplication::setPalette(darkPalette());
    struct Row {
        const char* window;  // the name of a case in kWindows
        const char* control;
        QPalette::ColorRole role;
        QColor colour;
    };
    const QColor black(Qt::black), white(Qt::white);
    const char* main = kWindows[0].name;
    const char* settings = kWindows[1].name;
    const char* report = kWindows[2].name;
    const Row rows[] = {
        {main, design(Ctl::QuestionNumber).name, QPalette::WindowText, black},
        {main, design(Ctl::AnswerCaption).name, QPalette::WindowText, black},
        {main, design(Ctl::CountCaption).name, QPalette::WindowText, black},
        {main, design(Ctl::Question).name, QPalette::WindowText, black},
        {main, design(Ctl::Question).name, QPalette::Window, white},
        {main, design(Ctl::Countdown).name, QPalette::WindowText, black},
        {main, design(Ctl::WrongList).name, QPalette::Text, black},
        {main, design(Ctl::WrongList).name, QPalette::Base, white},
        {main, design(Ctl::AnswerBox).name, QPalette::Text, black},
        {main, design(Ctl::AnswerBox).name, QPalette::Base, white},
        {main, design(Ctl::CountBox).name, QPalette::Text, black},
        {main, design(Ctl::CountBox).name, QPalette::Base, white},
        // The style draws a group box's title in the text colour.
        {main, kWrongListGroup.name, QPalette::Text, black},
        {settings, settings_design::kMaximumCaption.name, QPalette::WindowText, black},
        {settings, settings_design::kMinimumCaption.name, QPalette::WindowText, black},
        {settings, settings_design::kSecondsCaption.name, QPalette::WindowText, black},
        {settings, settings_design::kCountCaption.name, QPalette::WindowText, black},
        {settings, settings_design::kMinimum.name, QPalette::Text, black},
        {settings, settings_design::kMinimum.name, QPalette::Base, white},
        {settings, settings_design::kMaximum.name, QPalette::Text, black},
        {settings, settings_design::kMaximum.name, QPalette::Base, white},
        {settings, settings_design::kCount.name, QPalette::Text, black},
        {settings, settings_design::kCount.name, QPalette::Base, white},
        {settings, settings_design::kSeconds.name, QPalette::Text, black},
        {settings, settings_design::kSeconds.name, QPalette::Base, white},
        {report, report_design::kFrame.name, QPalette::WindowText, black},
    };
    for (const WindowCase& c : kWindows) {
        std::unique_ptr<QWidget> window = c.make(settings_, boxes_);
        for (const Row& row : rows) {
            if (std::string_view(row.window) != c.name) continue;
            SCOPED_TRACE(std::string(c.name) + " " + row.control);
            const QWidget* widget = control(window.get(), row.control);
            ASSERT_NE(widget, nullptr);
            EXPECT_EQ(widget->palette().color(row.role), row.colour);
        }
    }
}

}  // namespace
}  // namespace numbrio
