// The designed colours and fonts hold under any desktop theme: a dark palette
// or a larger default font changes nothing that a window or message box draws.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "design/main_window.h"
#include "design/report_window.h"
#include "design/settings_window.h"
#include "engine/captions.h"
#include "engine/report.h"
#include "rules/codepage.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/report_window.h"
#include "ui/settings_window.h"
#include "ui_test_support.h"

namespace numbrio {
namespace {

using testing::control;

// A desktop theme with light text on dark grounds.
QPalette darkPalette() { return QPalette(QColor(60, 60, 60), QColor(40, 40, 40)); }

// A desktop's default font, larger than the interface font.
QFont largeDesktopFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(14);
    return font;
}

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
    void TearDown() override {
        QApplication::setPalette(light_);
        QApplication::setFont(font_);
    }

    const QPalette light_ = QApplication::palette();
    const QFont font_ = QApplication::font();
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
    window->setWindowStretched(true);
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

// What a desktop may change under a running program: its theme to light
// text on dark grounds, or its default font to a larger one (as qt6ct sets
// them). The windows follow neither: every control has its own colours and
// font.
struct DesktopChange {
    const char* name;
    void (*apply)();
};

const DesktopChange kDesktopChanges[] = {
    {"a dark palette", [] { QApplication::setPalette(darkPalette()); }},
    {"a larger default font", [] { QApplication::setFont(largeDesktopFont()); }},
};

TEST_F(DesignColours, ADesktopChangeChangesNothingDrawn) {
    for (const DesktopChange& change : kDesktopChanges) {
        for (const WindowCase& c : kWindows) {
            SCOPED_TRACE(std::string(c.name) + " under " + change.name);
            QApplication::setPalette(light_);
            QApplication::setFont(font_);
            std::unique_ptr<QWidget> window = c.make(settings_, boxes_);
            const QImage usual = window->grab().toImage();
            change.apply();
            EXPECT_EQ(differingPixels(window->grab().toImage(), usual), 0) << "after the change";
            std::unique_ptr<QWidget> opened = c.make(settings_, boxes_);
            EXPECT_EQ(differingPixels(opened->grab().toImage(), usual), 0)
                << "opened after the change";
        }
    }
}

// A message box looks the same under a dark theme with a larger font as
// under the light one: the windows' palette and interface font.
TEST_F(DesignColours, MessageBoxesKeepTheDesignedLook) {
    const auto drawnBox = [this] {
        QImage drawn;
        testing::whenModalOpens([&drawn](QWidget* box) {
            drawn = box->grab().toImage();
            testing::clickButton(box, QStringLiteral("确定"));
        });
        boxes_.messageBox(gbk("请正确输入秒数！"), MessageButtons::OkOnly, gbk("信息："));
        return drawn;
    };
    const QImage usual = drawnBox();
    QApplication::setPalette(darkPalette());
    QApplication::setFont(largeDesktopFont());
    EXPECT_EQ(differingPixels(drawnBox(), usual), 0);
}

// With the fonts the set-up installs, every design text can be drawn, so the
// program starts; the refusal without them is checked on the real program.
TEST(DesignFonts, TheInstalledFontsDrawEveryDesignText) {
    EXPECT_EQ(undrawableCharacters(), QString());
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
