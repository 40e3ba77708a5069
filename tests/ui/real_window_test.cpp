// Checks that need a real display server: an X server (Xvfb, with and without
// a window manager, or XWayland) or a Wayland compositor (weston). They look
// at the windows' frames, places and client areas as the display has them,
// at modality and at where the popup menu opens. On the offscreen platform
// these tests skip themselves.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "engine/captions.h"
#include "engine/report.h"
#include "ui/main_window.h"
#include "ui/report_window.h"
#include "ui/settings_window.h"
#include "ui/text_bridge.h"
#include "ui/window_frame.h"
#include "ui_test_support.h"

namespace numbrio::testing {
namespace {

class RealWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!onX() && !onWayland()) GTEST_SKIP() << "needs an X server or a Wayland compositor";
    }
    static bool onX() { return QGuiApplication::platformName() == QStringLiteral("xcb"); }
    static bool onWayland() {
        return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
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
        // A Wayland client cannot place its windows: the compositor does.
        if (onWayland()) return;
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

// The title bar drawn by the toolkit on Wayland has a maximise button, and a
// window manager may offer the same: the window keeps its size all the same.
TEST_F(RealWindow, MaximisingKeepsTheDesignedSize) {
    MainWindow window;
    centreOnScreen(window);
    showOnScreen(window);
    const QSize designed = window.size();
    window.setWindowState(Qt::WindowMaximized);
    QTest::qWait(300);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.size() == designed; }, 3000))
        << window.size().width() << " x " << window.size().height();
    EXPECT_FALSE(window.windowState() & Qt::WindowMaximized);
}

// A modal window and a message box stay above the window they block: each is
// transient for it (the window manager or compositor keeps it on top) and
// the blocked window takes no input while it is open.
TEST_F(RealWindow, ModalWindowsStayAboveTheMainWindow) {
    MainWindow window;
    centreOnScreen(window);
    showOnScreen(window);
    struct Seen {
        QString name;
        Qt::WindowModality modality = Qt::NonModal;
        QWindow* transientParent = nullptr;
        bool mainBlocked = false;
    };
    std::vector<Seen> seen;
    auto note = [&seen, &window](QWidget* modal) {
        QTest::qWait(200);
        QWindow* handle = modal->windowHandle();
        seen.push_back({modal->objectName(), handle->modality(), handle->transientParent(),
                        !window.isEnabled() || QGuiApplication::modalWindow() == handle});
    };
    whenModalOpens([&](QWidget* settings) {
        note(settings);
        settings->close();
    });
    window.showSettingsWindow();
    whenModalOpens([&](QWidget* box) {
        note(box);
        clickButton(box, QStringLiteral("确定"));
    });
    window.messageBox("x", 0, "");
    ReportContent content;
    content.verdict = "ok";
    whenModalOpens([&](QWidget* report) {
        note(report);
        report->close();
    });
    window.openReport(content);

    ASSERT_EQ(seen.size(), 3u);
    for (const Seen& s : seen) {
        SCOPED_TRACE(s.name.toStdString());
        EXPECT_EQ(s.modality, Qt::ApplicationModal);
        EXPECT_EQ(s.transientParent, window.windowHandle()) << "it can go behind the main window";
        EXPECT_TRUE(s.mainBlocked);
    }
}

// The popup menu opens 3 pixels right of and below the pointer, on every
// display server: on Wayland the compositor places it relative to the main
// window, where the pointer is.
TEST_F(RealWindow, SettingsMenuOpensAtThePointer) {
    MainWindow window;
    centreOnScreen(window);
    showOnScreen(window);
    QWidget* generate = control(&window, "按钮4");
    const QPoint inButton(20, 10);
    QTest::mousePress(generate, Qt::RightButton, {}, inButton);
    QMenu& menu = window.settingsMenu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    EXPECT_EQ(menu.windowHandle()->transientParent(), window.windowHandle());
    const QPoint expected = generate->mapToGlobal(inButton) + QPoint(3, 3);
    EXPECT_EQ(menu.pos(), expected);
    menu.close();
}

}  // namespace
}  // namespace numbrio::testing
