// Where the windows' controls sit and how large the windows and message boxes
// are, as the display draws them. These checks hold on every display: ctest
// runs them offscreen and again on X servers and on a Wayland compositor.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "design/main_window.h"
#include "design/report_window.h"
#include "design/settings_window.h"
#include "engine/question_kinds.h"
#include "rules/codepage.h"
#include "ui/colours.h"
#include "ui/design_builder.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/report_window.h"
#include "ui/settings_window.h"
#include "ui/window_frame.h"
#include "ui_test_support.h"

namespace numbrio {
namespace {

using testing::control;
using testing::textColour;

// A window as it opens, with what its design table promises.
struct WindowCase {
    const char* name = nullptr;
    std::function<std::unique_ptr<QWidget>(DrillSettings&, MessageBoxes&)> open;
    QString title;
    QSize clientSize;
    bool modal = false;
    std::vector<ControlDesign> controls;
    // Controls inside another control of the table: name to its parent's name.
    std::map<std::string, const char*> inside;
    // Controls whose text the window fills from what it shows (the settings,
    // the report's figures); the window's own tests check those texts.
    std::set<std::string> filled;
    // Whether an edit or combo box grows to the height its font needs.
    bool boxesFitTheirFont = false;
};

void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.name; }

// The installed fonts a design face may be drawn in.
QStringList standIns(const char* face) {
    QStringList families;
    for (const FontStandIns& entry : kFontStandIns) {
        if (std::string_view(entry.face) != face) continue;
        for (const char* standIn : entry.standIns) {
            if (standIn != nullptr) families << QString::fromUtf8(standIn);
        }
    }
    return families;
}

WindowCase mainWindow() {
    WindowCase c;
    c.name = "MainWindow";
    c.open = [](DrillSettings&, MessageBoxes&) { return std::make_unique<MainWindow>(); };
    c.title = "Numbrio";
    c.clientSize = {442, 210};
    c.controls.assign(kMainWindowControls.begin(), kMainWindowControls.end());
    c.controls.push_back(kWrongListGroup);
    c.inside[design(Ctl::WrongList).name] = kWrongListGroup.name;
    return c;
}

WindowCase settingsWindow() {
    namespace d = settings_design;
    WindowCase c;
    c.name = "SettingsWindow";
    c.open = [](DrillSettings& settings, MessageBoxes& boxes) {
        return std::make_unique<SettingsWindow>(settings, boxes);
    };
    c.title = QStringLiteral("设置");
    c.clientSize = {141, 203};
    c.modal = true;
    c.controls.assign(d::kControls.begin(), d::kControls.end());
    c.controls.insert(c.controls.end(), d::kKindCheckBoxes.begin(), d::kKindCheckBoxes.end());
    c.filled = {d::kMinimum.name, d::kMaximum.name, d::kSeconds.name, d::kCount.name};
    c.boxesFitTheirFont = true;
    return c;
}

WindowCase reportWindow() {
    WindowCase c;
    c.name = "ReportWindow";
    c.open = [](DrillSettings&, MessageBoxes&) {
        return std::make_unique<ReportWindow>(testing::distinctReport());
    };
    c.title = QStringLiteral("本次练习情况统计");
    c.clientSize = {374, 220};
    c.modal = true;
    c.controls.assign(report_design::kControls.begin(), report_design::kControls.end());
    for (const report_design::Figure& figure : report_design::kFigures) {
        c.filled.insert(figure.label.name);
    }
    c.filled.insert(report_design::kVerdict.name);
    return c;
}

// The text a control shows: a caption, a box's contents or a group's title.
QString shownText(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    if (const auto* line = qobject_cast<const QLineEdit*>(widget)) return line->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->currentText();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) return group->title();
    if (const auto* list = qobject_cast<const QPlainTextEdit*>(widget)) return list->toPlainText();
    return {};
}

class WindowLayout : public ::testing::TestWithParam<WindowCase> {
  protected:
    DrillSettings settings_{0, 10, QuestionKinds::AddSub, 4, 0};
    QtMessageBoxes boxes_;
};

// Every control of the window's design table, as the window opens: its
// parent, place and size, caption, font and colours, and what a screen
// reader reads for it.
TEST_P(WindowLayout, ControlsSitWhereTheDesignPutsThem) {
    const WindowCase& c = GetParam();
    std::unique_ptr<QWidget> window = c.open(settings_, boxes_);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(window->windowTitle(), c.title);
    EXPECT_EQ(window->size(), c.clientSize);
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->isModal(), c.modal);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    for (const ControlDesign& row : c.controls) {
        SCOPED_TRACE(row.name);
        QWidget* widget = control(window.get(), row.name);
        ASSERT_NE(widget, nullptr);
        const auto inside = c.inside.find(row.name);
        EXPECT_EQ(widget->parentWidget()->objectName(), inside == c.inside.end()
                                                            ? window->objectName()
                                                            : QString::fromUtf8(inside->second));

        QRect expected = toQRect(row.place);
        const bool box = qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget);
        if (box && c.boxesFitTheirFont) {
            const int needed = qobject_cast<QComboBox*>(widget)
                                   ? widget->sizeHint().height()
                                   : widget->minimumSizeHint().height();
            expected.setHeight(std::max(expected.height(), needed));
        }
        EXPECT_EQ(widget->geometry(), expected);
        EXPECT_TRUE(widget->isVisible());
        EXPECT_TRUE(widget->isEnabled());

        const QString text = shownText(widget);
        if (c.filled.count(row.name) == 0) {
            EXPECT_EQ(text, QString::fromUtf8(row.caption));
        }
        // What a screen reader reads: a box its caption, anything else its own
        // text. An editable combo box reads out its text; a screen reader
        // lands on the edit field inside it.
        QWidget* read = widget;
        if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->isEditable()) {
            read = combo->lineEdit();
        }
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(read);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name),
                  row.accessibleName != nullptr ? QString::fromUtf8(row.accessibleName) : text);

        // Design points at 96 dots per inch.
        EXPECT_EQ(widget->font().pixelSize(), qRound(row.font.points * 96 / 72.0));
        EXPECT_EQ(widget->font().bold(), row.font.bold);
        // The design's family must reach one of the fonts it is mapped to.
        const QString resolved = QFontInfo(widget->font()).family();
        EXPECT_TRUE(standIns(row.font.family).contains(resolved, Qt::CaseInsensitive))
            << row.font.family << " drawn in " << resolved.toStdString();

        if (const auto* label = qobject_cast<QLabel*>(widget)) {
            if (row.textColour) {
                EXPECT_EQ(textColour(label), toQColor(*row.textColour));
            }
            if (row.ground) {
                EXPECT_EQ(label->palette().color(QPalette::Window), toQColor(*row.ground));
            }
            EXPECT_EQ(label->alignment(),
                      row.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        }
        if (const auto* button = qobject_cast<QPushButton*>(widget)) {
            EXPECT_FALSE(button->isDefault());
        }
        if (const auto* list = qobject_cast<QPlainTextEdit*>(widget)) {
            EXPECT_TRUE(list->isReadOnly());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowLayout,
                         ::testing::Values(mainWindow(), settingsWindow(), reportWindow()),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                             return info.param.name;
                         });

// Only the height changes; the wrong-answer list starts just below the
// client area of the normal height.
TEST(MainWindowLayout, HeightSwitchesTheWrongListInAndOutOfSight) {
    MainWindow window;
    const QRect group = control(&window, kWrongListGroup.name)->geometry();
    window.setWindowStretched(true);
    EXPECT_EQ(window.size(), QSize(442, 410));
    EXPECT_TRUE(window.rect().contains(group));
    window.setWindowStretched(false);
    EXPECT_EQ(window.size(), QSize(442, 210));
    EXPECT_GE(group.top(), window.height());
}

// A window manager draws the title beside its frame's buttons; a box as
// narrow as a short message leaves no room for it. Measured in a large, bold
// title font and with room for four frame buttons.
TEST(MessageBoxWidth, LeavesRoomForTheTitleBesideTheFrameButtons) {
    struct Case {
        const char* name;
        const char* message;
        int buttons;
        std::optional<Text> title;
    };
    const Case cases[] = {
        {"time-out", "时间到了！\r\n自动交卷！", MessageButtons::OkOnly, std::nullopt},
        {"zero count", "题目数不可为0", MessageButtons::OkOnly, std::nullopt},
        {"blank title", "请输入答案", MessageButtons::OkOnly, Text{}},
        {"hand-in question", "你确认交卷吗？", MessageButtons::YesNoQuestion, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QtMessageBoxes boxes;
        QString title;
        int width = 0;
        testing::whenModalOpens([&](QWidget* box) {
            title = box->windowTitle();
            width = box->width() + kFrameWidth;
            QTest::keyClick(box, Qt::Key_Escape);
        });
        showMessage(boxes, gbk(c.message), c.buttons, c.title);
        QFont titleFont = QApplication::font();
        titleFont.setPixelSize(15);
        titleFont.setBold(true);
        const int needed = QFontMetrics(titleFont).horizontalAdvance(title) + 4 * 32;
        EXPECT_GE(width, needed) << title.toStdString();
    }
}

}  // namespace
}  // namespace numbrio
