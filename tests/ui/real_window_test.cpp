// Checks that need a real display server: an X server (Xvfb, with and without
// a window manager, or XWayland) or a Wayland compositor (weston). They look
// at the windows' frames, places and client areas as the display has them,
// at modality and at where the popup menu opens. They have an executable of
// their own, which the build runs only on such displays.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "design/main_window.h"
#include "design/settings_window.h"
#include "engine/captions.h"
#include "engine/generation.h"
#include "engine/report.h"
#include "engine/startup.h"
#include "rules/numbers.h"
#include "ui/main_window.h"
#include "ui/number_edit.h"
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

    // Shows the window as the program does and waits until the display has
    // mapped it.
    static void showOnScreen(QWidget& window) {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    static bool centred(const QWidget& window) {
        const QPoint middle = window.frameGeometry().center();
        const QPoint screenMiddle = window.screen()->availableGeometry().center();
        return std::abs(middle.x() - screenMiddle.x()) <= kFrameWidth &&
               std::abs(middle.y() - screenMiddle.y()) <= kFrameHeight;
    }

    static void expectFixedCentredWindow(QWidget& window, QSize outer) {
        SCOPED_TRACE(window.objectName().toStdString());
        const QSize client = outer - QSize(kFrameWidth, kFrameHeight);
        // A window manager places and frames the window a little later.
        (void)QTest::qWaitFor(
            [&] { return window.size() == client && (onWayland() || centred(window)); }, 5000);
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
    auto* group = control<QGroupBox>(&window, kWrongListGroup.name);
    EXPECT_TRUE(group->visibleRegion().isEmpty()) << "the wrong-answer list shows at 240";

    window.setWindowStretched(true);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return group->visibleRegion().boundingRect() == group->rect(); }, 5000))
        << "the list is cut off at 440";
    EXPECT_EQ(window.size(), QSize(448 - kFrameWidth, 440 - kFrameHeight));

    window.setWindowStretched(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return group->visibleRegion().isEmpty(); }, 5000));
}

TEST_F(RealWindow, DialogsOpenCentredWithAFixedFrame) {
    DrillSettings settings{0, 10, QuestionKinds::AddSub, 4, 10};
    struct NoBoxes : MessageBoxes {
        int messageBox(const Text&, int, const Text&) override { return MessageResult::Ok; }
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

// A window that grows stays within the screen's available area: the main
// window low on the screen moves up as the wrong-answer list opens, so that
// the list's end and its scroll bar can be reached.
TEST_F(RealWindow, GrowingKeepsTheWindowOnScreen) {
    if (onWayland()) GTEST_SKIP() << "a Wayland client cannot place its windows";
    MainWindow window;
    centreOnScreen(window);
    showOnScreen(window);
    const QRect area = window.screen()->availableGeometry();
    auto low = [&] { return window.frameGeometry().bottom() == area.bottom(); };
    window.move(window.pos().x(), area.bottom() + 1 - window.frameGeometry().height());
    ASSERT_TRUE(QTest::qWaitFor(low, 5000)) << "the window would not go to the bottom";

    window.setWindowStretched(true);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return window.height() == kStretchedHeight - kFrameHeight &&
                   area.contains(window.frameGeometry());
        },
        5000))
        << "frame " << window.frameGeometry().y() << " to " << window.frameGeometry().bottom()
        << " below " << area.bottom();
}

// The title bar drawn by the toolkit on Wayland has a maximise button, and a
// window manager may offer the same: the window keeps its size all the same.
TEST_F(RealWindow, MaximisingKeepsTheDesignedSize) {
    MainWindow window;
    centreOnScreen(window);
    showOnScreen(window);
    const QSize designed = window.size();
    window.setWindowState(Qt::WindowMaximized);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window.size() == designed && !(window.windowState() & Qt::WindowMaximized); },
        5000))
        << window.size().width() << " x " << window.size().height();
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
        EXPECT_TRUE(QTest::qWaitForWindowExposed(modal));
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
    QWidget* generate = control(&window, design(Ctl::Generate).name);
    const QPoint inButton(20, 10);
    QTest::mousePress(generate, Qt::RightButton, {}, inButton);
    QMenu& menu = window.settingsMenu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    EXPECT_EQ(menu.windowHandle()->transientParent(), window.windowHandle());
    const QPoint expected = generate->mapToGlobal(inButton) + QPoint(3, 3);
    EXPECT_EQ(menu.pos(), expected);
    menu.close();
}

// Whenever a modal window or message box closes, the main window is active
// again, with the focus where the program put it, also without a window
// manager. X gives the keyboard to the window under the pointer when no
// window has it, so the pointer is kept away from every window.
class KeyboardComesBack : public RealWindow {
  protected:
    void SetUp() override {
        RealWindow::SetUp();
        if (IsSkipped()) return;
        // Under a Wayland compositor, XWayland included, the compositor
        // decides where the keyboard goes.
        if (!onX() || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
            GTEST_SKIP() << "where the keyboard goes is a bare X server's matter";
        }
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
        d.settings = {0, 10, QuestionKinds::AddSub, 4, 0};
    }

    // A running drill of `count` questions, shown and active as the program
    // leaves it.
    void startDrill(int count) {
        w.setText(Ctl::CountBox, intToText(count));
        generateDrill(d);
        centreOnScreen(w);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        ASSERT_EQ(QApplication::focusWidget(), answerBox());
    }

    // After `act` has run (and every window it opened has closed), the main
    // window gets the keyboard back with the focus on `focused`.
    void expectKeyboardBack(QWidget* focused) {
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &w; }, 5000))
            << "the main window is not active again";
        EXPECT_EQ(QApplication::focusWidget(), focused);
    }

    QWidget* answerBox() { return control(&w, design(Ctl::AnswerBox).name); }
    QWidget* countBox() { return control(&w, design(Ctl::CountBox).name); }

    MainWindow w;
    Drill& d = w.drill();
};

TEST_F(KeyboardComesBack, AfterTheSettingsFromTheMenu) {
    startDrill(3);
    whenModalOpens([](QWidget* settings) { clickButton(settings, QStringLiteral("确定")); });
    w.settingsMenu().actions().first()->trigger();
    expectKeyboardBack(answerBox());
}

TEST_F(KeyboardComesBack, AfterARefusedHandIn) {
    startDrill(3);
    answerMessage(QStringLiteral("确定"));
    control<QPushButton>(&w, design(Ctl::HandIn).name)->click();
    expectKeyboardBack(answerBox());
}

TEST_F(KeyboardComesBack, AfterTheReport) {
    startDrill(1);
    w.setText(Ctl::AnswerBox, Text(d.session.records.at(1).correctAnswer));
    control<QPushButton>(&w, design(Ctl::Answer).name)->click();
    whenModalOpens([](QWidget* question) {
        whenModalOpens([](QWidget* report) { clickButton(report, QStringLiteral("确定")); });
        clickButton(question, QStringLiteral("是"));
    });
    control<QPushButton>(&w, design(Ctl::HandIn).name)->click();
    ASSERT_EQ(d.gradings, 1u);
    expectKeyboardBack(answerBox());
}

TEST_F(KeyboardComesBack, AfterTheTimeOutAndItsReport) {
    startDrill(2);
    whenModalOpens([](QWidget* timeUp) {
        whenModalOpens([](QWidget* report) { clickButton(report, QStringLiteral("确定")); });
        clickButton(timeUp, QStringLiteral("确定"));
    });
    d.session.remainingSeconds = 1;
    w.countdownTimer().setInterval(20);
    ASSERT_TRUE(QTest::qWaitFor([this] { return d.gradings == 1; }, 5000));
    expectKeyboardBack(answerBox());
}

TEST_F(KeyboardComesBack, ToTheCountBoxAfterACountRefusal) {
    startDrill(3);
    answerMessage(QStringLiteral("确定"));
    w.setText(Ctl::CountBox, "0");
    control<QPushButton>(&w, design(Ctl::Generate).name)->click();
    expectKeyboardBack(countBox());
}

// The settings window keeps the keyboard after its refusals, with the focus
// where the check leaves it: in the seconds box after "请正确输入秒数！",
// unmoved after "请正确输入最小数！"; at start-up and from the menu alike.
TEST_F(KeyboardComesBack, ToTheSettingsWindowAfterItsRefusals) {
    auto refuseTwice = [](QWidget* settings) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(settings));
        auto* minimum = control<QLineEdit>(settings, settings_design::kMinimum.name);
        auto* maximum = control<QLineEdit>(settings, settings_design::kMaximum.name);
        auto* secondsBox = control<QComboBox>(settings, settings_design::kSeconds.name);
        QLineEdit* seconds = secondsBox->lineEdit();
        auto expectKeyboardWith = [settings](QWidget* focused) {
            EXPECT_TRUE(QTest::qWaitFor(
                [settings] { return QApplication::activeWindow() == settings; }, 5000))
                << "the settings window is not active again";
            QWidget* now = QApplication::focusWidget();
            EXPECT_EQ(now, focused) << (now ? now->metaObject()->className() : "no focus") << " "
                                    << (now ? now->objectName().toStdString() : "");
        };

        minimum->setFocus();
        seconds->setText(QStringLiteral("0"));
        answerMessage(QStringLiteral("确定"));
        clickButton(settings, QStringLiteral("确定"));
        expectKeyboardWith(secondsBox);

        maximum->setFocus();
        seconds->setText(QStringLiteral("4"));
        minimum->clear();
        answerMessage(QStringLiteral("确定"));
        clickButton(settings, QStringLiteral("确定"));
        expectKeyboardWith(maximum);
        settings->close();
    };

    {
        SCOPED_TRACE("at start-up");
        whenModalOpens(refuseTwice);
        ASSERT_FALSE(w.showSettingsWindow());
    }
    SCOPED_TRACE("from the menu");
    startDrill(3);
    whenModalOpens(refuseTwice);
    w.settingsMenu().actions().first()->trigger();
    expectKeyboardBack(answerBox());
}

// Escape in the settings window at start-up: the zero-count message comes
// and goes before the main window is shown, which then takes the keyboard.
TEST_F(KeyboardComesBack, AtStartUpAfterTheZeroCountMessage) {
    whenModalOpens([](QWidget* settings) {
        answerMessage(QStringLiteral("确定"));
        QTest::keyClick(settings->focusWidget(), Qt::Key_Escape);
    });
    startUp(d);
    ASSERT_EQ(d.settings.questionCount, 0);
    centreOnScreen(w);
    w.show();
    expectKeyboardBack(countBox());
}

}  // namespace
}  // namespace numbrio::testing
