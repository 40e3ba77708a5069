// Checks that need a real X server (run under Xvfb, with and without a window
// manager): the windows' frames, places and client areas as the display has
// them. Elsewhere these tests skip themselves.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "engine/captions.h"
#include "engine/report.h"
#include "ui/main_window.h"
#include "ui/report_window.h"
#include "ui/settings_window.h"
#include "ui/window_frame.h"
#include "ui_test_support.h"

namespace numbrio::testing {
namespace {

class RealWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
            GTEST_SKIP() << "needs the X platform";
        }
    }

    // Shows the window as the program does and waits until the display (and
    // the window manager, if any) has placed and framed it.
    static void showOnScreen(QWidget& window) {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(300);
    }

    static void expectFixedCentredWindow(QWidget& window, QSize outer) {
        SCOPED_TRACE(window.objectName().toStdString());
        const QSize client = outer - QSize(kFrameWidth, kFrameHeight);
        EXPECT_EQ(window.size(), client) << "the client area is the same with or without a frame";
        EXPECT_EQ(window.minimumSize(), client);
        EXPECT_EQ(window.maximumSize(), client) << "the frame is fixed";
        const Qt::WindowFlags flags = window.windowHandle()->flags();
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        // Centred whatever frame the window manager draws: the frame's middle
        // lies within one frame allowance of the screen's.
        const QPoint middle = window.frameGeometry().center();
        const QPoint screenMiddle = window.screen()->availableGeometry().center();
        EXPECT_LE(std::abs(middle.x() - screenMiddle.x()), kFrameWidth)
            << "frame " << window.frameGeometry().x() << "," << window.frameGeometry().y();
        EXPECT_LE(std::abs(middle.y() - screenMiddle.y()), kFrameHeight)
            << "frame " << window.frameGeometry().x() << "," << window.frameGeometry().y();
    }
};

TEST_F(RealWindow, MainWindowKeepsTheWrongListOutOfSightUntilStretched) {
    MainWindow window;
    centreOnScreen(window);
    showOnScreen(window);
    expectFixedCentredWindow(window, {448, 240});
    auto* group = control<QGroupBox>(&window, "分组框1");
    EXPECT_TRUE(group->visibleRegion().isEmpty()) << "the wrong-answer list shows at 240";

    window.setWindowHeight(kStretchedHeight);
    QTest::qWait(300);
    EXPECT_EQ(window.size(), QSize(448 - kFrameWidth, 440 - kFrameHeight));
    EXPECT_EQ(group->visibleRegion().boundingRect(), group->rect()) << "the list is cut off at 440";

    window.setWindowHeight(kNormalHeight);
    QTest::qWait(300);
    EXPECT_TRUE(group->visibleRegion().isEmpty());
}

TEST_F(RealWindow, DialogsOpenCentredWithAFixedFrame) {
    DrillSettings settings{0, 10, AddSub, 4, 10};
    struct NoBoxes : MessageBoxes {
        int messageBox(const Text&, int, const Text&) override { return ResultOk; }
    } boxes;
    SettingsWindow settingsWindow(settings, boxes);
    showOnScreen(settingsWindow);
    expectFixedCentredWindow(settingsWindow, {147, 233});

    ReportContent content;
    content.verdict = "ok";
    ReportWindow report(content);
    showOnScreen(report);
    expectFixedCentredWindow(report, {380, 250});
}

}  // namespace
}  // namespace numbrio::testing
