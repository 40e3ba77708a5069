/*
 * Drives the main window of an arithmetic drill the way a pupil would: real key presses, mouse
 * clicks, a running countdown and the modal boxes and windows it opens. The fixture owns one
 * MainWindow and a reference to its Drill, so each test acts on the window and then checks the
 * drill's settings and session directly. A box is answered by a handler registered with
 * whenModalOpens before the action that opens it. When one box leads to another, the next handler
 * is registered inside the first one. Helpers generate a drill, type answers and read captions by
 * each control's design name.
 */
#include "ui/main_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <set>

#include "design/main_window.h"
#include "design/report_window.h"
#include "design/settings_window.h"
#include "engine/generation.h"
#include "engine/grading.h"
#include "engine/navigation.h"
#include "engine/startup.h"
#include "ui/number_edit.h"
#include "ui/text_bridge.h"
#include "ui_test_support.h"

namespace numbrio {
namespace {

using testing::answerMessage;
using testing::clickButton;
using testing::control;
using testing::describeMessage;
using testing::NoModalWatchdog;
using testing::reportFigures;
using testing::retype;
using testing::SeenMessage;
using testing::showActive;
using testing::textColour;
using testing::typeInto;
using testing::whenModalOpens;

// Records are counted from 1, like the session's currentIndex (2 after the first answer): at(1) is
// the first question, and loops run from 1 to the length.
QString questionAt(const DrillSession& s, int i) { return toQString(s.records.at(i).question); }
QString correctAt(const DrillSession& s, int i) { return toQString(s.records.at(i).correctAnswer); }
QString givenAt(const DrillSession& s, int i) { return toQString(s.records.at(i).givenAnswer); }

// Keeps the questions in order so a test can compare a whole drill before and after an action and
// tell whether a new drill was generated.
QStringList questionTexts(const QuestionRecords& records) {
    QStringList texts;
    for (const QuestionRecord& record : records) texts << toQString(record.question);
    return texts;
}

// A main window with the settings start-up leaves, before any drill.
class MainWindowTest : public ::testing::Test {
  protected:
    // The window member already exists when this runs, so these settings replace whatever it built
    // with. The tuple is the same one the layout tests open the windows with.
    void SetUp() override { d.settings = {0, 10, QuestionKinds::AddSub, 4, 0}; }

    // Looks a child up by its object name. T defaults to QWidget for tests that only need focus,
    // visibility or geometry.
    template <class T = QWidget>
    T* get(const char* name) {
        return control<T>(&w, name);
    }
    NumberEdit* answerBox() { return get<NumberEdit>(design(Ctl::AnswerBox).name); }
    NumberEdit* countBox() { return get<NumberEdit>(design(Ctl::CountBox).name); }
    QPushButton* button(const char* name) { return get<QPushButton>(name); }
    // Labels give their text. Any other name is read as a push button's caption.
    QString caption(const char* name) {
        if (auto* label = qobject_cast<QLabel*>(get(name))) return label->text();
        return button(name)->text();
    }
    // A real mouse click through QTest, so the button's own press, focus and clicked handling all
    // run.
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    // A drill of `count` questions, generated as the generate button does.
    void generate(int count) {
        // The count goes in through the box's writeText, as typing would set it. generateDrill is
        // then called directly instead of clicking the button, so the focus and the window's
        // visibility stay as the test left them.
        countBox()->writeText(QString::number(count));
        generateDrill(d);
        ASSERT_EQ(d.session.records.length(), count);
    }
    // Types an answer and presses Enter in the answer box.
    void answer(const QString& text) {
        // Return is one of the keys the Enter tests show submitting the answer and moving on to
        // the next question.
        typeInto(answerBox(), text);
        QTest::keyClick(answerBox(), Qt::Key_Return);
    }
    void answerAllRight() {
        // Each Enter moves currentIndex on by one, so the question on screen is always the i-th
        // record.
        for (int i = 1; i <= d.session.records.length(); ++i) {
            answer(correctAt(d.session, i));
        }
    }

    MainWindow w;
    Drill& d = w.drill();
};

TEST_F(MainWindowTest, TabReachesTheWrongListOnlyWhileItIsInSight) {
    showActive(w);
    // Starts at the answer box and records the focus widget before each of twelve Tab presses. The
    // result is the list of Tab stops the window offers.
    auto focusChain = [this] {
        QStringList visited;
        answerBox()->setFocus();
        for (int i = 0; i < 12; ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return visited;
    };
    const QStringList atNormalHeight = focusChain();
    // At the normal height of 210 the list sits below the client area, so Tab must never land in
    // it.
    EXPECT_FALSE(atNormalHeight.contains(QString::fromUtf8(design(Ctl::WrongList).name)))
        << atNormalHeight.join(' ').toStdString();
    for (const char* name :
         {design(Ctl::AnswerBox).name, design(Ctl::Answer).name, design(Ctl::Previous).name,
          design(Ctl::Next).name, design(Ctl::HandIn).name, design(Ctl::WrongListToggle).name,
          design(Ctl::CountBox).name, design(Ctl::Generate).name}) {
        EXPECT_TRUE(atNormalHeight.contains(QString::fromUtf8(name))) << name;
    }
    // Stretched to 410 the list is in sight, and the same walk must now reach it.
    w.setWindowStretched(true);
    EXPECT_TRUE(focusChain().contains(QString::fromUtf8(design(Ctl::WrongList).name)));
}

TEST_F(MainWindowTest, CountBoxFiltersTidiesAndSetsTheCount) {
    struct Case {
        const char* name;
        // Pasting goes through the clipboard, so this text arrives in one piece instead of key by
        // key.
        QString typed;  // pasted when `paste` is set
        bool paste;
        bool leave;  // Tab away afterwards
        QString shown;
        std::int32_t count;
    };
    // One row per way into the box; the tidy texts themselves are the input
    // rules' own table.
    const Case cases[] = {
        {"letter rejected", "12a", false, false, "12", 12},
        {"leading zeros on leaving", "007", false, true, "7", 7},
        {"pasted beyond the range", "99999999999", true, true, "2147483647", 2147483647},
    };
    // Third row: eleven nines lie beyond the 32-bit range, so the box shows and the count takes
    // 2147483647, the largest std::int32_t.
    showActive(w);
    // Kept for the whole loop, since none of these inputs may open a message box.
    NoModalWatchdog noBox;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.paste) {
            // Selecting everything first makes Ctrl+V replace the box's text rather than insert
            // into it, so the row's expected text is the paste alone.
            countBox()->setFocus();
            countBox()->selectAll();
            QApplication::clipboard()->setText(c.typed);
            QTest::keyClick(countBox(), Qt::Key_V, Qt::ControlModifier);
        } else {
            retype(countBox(), c.typed);
        }
        // Leading zeros go only when the box loses focus: the "007" row Tabs away and expects "7".
        if (c.leave) QTest::keyClick(countBox(), Qt::Key_Tab);
        EXPECT_EQ(countBox()->text(), c.shown);
        EXPECT_EQ(d.settings.questionCount, c.count);
    }
}

// Start-up relies on this: writing the count it already shows still sets
// the count from the box.
TEST_F(MainWindowTest, WritingTheSameCountStillSetsTheCount) {
    // The count changes behind the box's back while the box still shows "10". Writing "10" again
    // must take the count from the box even though the text itself does not change.
    d.settings.questionCount = 3;
    ASSERT_EQ(countBox()->text(), "10");
    w.setText(Ctl::CountBox, "10");
    EXPECT_EQ(d.settings.questionCount, 10);
}

TEST_F(MainWindowTest, AnswerBoxFiltersButNeverTidies) {
    showActive(w);
    // The letter and the full-width full stop are filtered out, leaving "007".
    retype(answerBox(), QStringLiteral("0a07。"));
    // Unlike the count box, leaving the answer box keeps the leading zeros.
    QTest::keyClick(answerBox(), Qt::Key_Tab);
    EXPECT_EQ(answerBox()->text(), "007");
}

struct EnterCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Each instance is a fresh MainWindowTest fixture, run with one Enter key variant.
class MainWindowEnter : public MainWindowTest, public ::testing::WithParamInterface<EnterCase> {};

// No box may open here: a typed answer never triggers the empty-answer message.
TEST_P(MainWindowEnter, SubmitsTheAnswer) {
    const EnterCase& c = GetParam();
    NoModalWatchdog noBox;
    generate(3);
    typeInto(answerBox(), "5");
    QTest::keyClick(answerBox(), c.key, c.modifiers);
    EXPECT_EQ(givenAt(d.session, 1), "5");
    EXPECT_EQ(answeredCount(d.session), 1);
    // After question 1 of 3 the window shows question 2, and its caption below reads "question 2
    // of 3".
    EXPECT_EQ(d.session.currentIndex, 2);
    EXPECT_EQ(caption(design(Ctl::QuestionNumber).name), QStringLiteral("第2题，共3题"));
    EXPECT_EQ(caption(design(Ctl::Question).name), questionAt(d.session, 2));
    EXPECT_EQ(answerBox()->text(), "");
}

// Keypad Enter arrives with KeypadModifier, as the platform sends it. Return with Shift, Ctrl or
// Alt must submit as well.
INSTANTIATE_TEST_SUITE_P(
    Keys, MainWindowEnter,
    ::testing::Values(EnterCase{"Return", Qt::Key_Return, Qt::NoModifier},
                      EnterCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier},
                      EnterCase{"ShiftReturn", Qt::Key_Return, Qt::ShiftModifier},
                      EnterCase{"CtrlReturn", Qt::Key_Return, Qt::ControlModifier},
                      EnterCase{"AltReturn", Qt::Key_Return, Qt::AltModifier}),
    [](const ::testing::TestParamInfo<EnterCase>& info) { return info.param.name; });

TEST_F(MainWindowTest, EscapeClosesTheWindowDuringADrill) {
    // Each focus owner gets its own pass with a new drill, because the previous pass's Escape hid
    // the window and stopped the countdown.
    for (const char* focused : {design(Ctl::AnswerBox).name, design(Ctl::CountBox).name,
                                design(Ctl::Answer).name, design(Ctl::Generate).name}) {
        SCOPED_TRACE(focused);
        generate(3);
        showActive(w);
        get(focused)->setFocus();
        // Makes sure the countdown is running first, so the check after Escape shows that Escape
        // stopped it.
        ASSERT_TRUE(w.countdownTimer().isActive());
        QTest::keyClick(get(focused), Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
        EXPECT_FALSE(w.countdownTimer().isActive());
    }
}

// A rewrite of the running period keeps the countdown's rhythm.
TEST_F(MainWindowTest, TimerPeriodRewriteKeepsTheRhythm) {
    // The 1000 ms period starts the timer. 150 ms later the same period is written again; if that
    // restarted the timer the remaining time would be back near 1000 instead of at most 900. A
    // period of 0 stops it.
    QTimer& timer = w.countdownTimer();
    w.setTimerPeriod(1000);
    ASSERT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 1000);
    QTest::qWait(150);
    w.setTimerPeriod(1000);
    EXPECT_LE(timer.remainingTime(), 900);
    w.setTimerPeriod(0);
    EXPECT_FALSE(timer.isActive());
}

// The countdown changes every second and keeps quiet about it (the program's
// accessibility check under AT-SPI counts its events), yet a screen reader
// that asks still reads its current text.
TEST_F(MainWindowTest, CountdownReadsItsCurrentTextWhenAsked) {
    // Ten questions start with 40 seconds, so three give twelve. The two ticks, called directly
    // without waiting for the timer, leave ten.
    generate(3);
    countdownTick(d);
    countdownTick(d);
    QLabel* countdown = get<QLabel>(design(Ctl::Countdown).name);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(countdown)->text(QAccessible::Name),
              QStringLiteral("剩余时间：10秒"));
}

TEST_F(MainWindowTest, RightPressOnGenerateOpensTheSettingsMenu) {
    // Gives the count box a valid count, so the left click at the end of the test has a drill of
    // ten to generate.
    countBox()->writeText("10");
    showActive(w);
    NoModalWatchdog noBox;
    // Through the window, as the platform delivers it: the press, the
    // context-menu event that follows it, and the release.
    const QPoint pressed(10, 12);
    // QTest sends these events to the window's QWindow, so the point inside the button is mapped
    // into window coordinates first. This way the press, the context-menu event and the release
    // reach the button as they would from the platform.
    const QPoint inWindow = button(design(Ctl::Generate).name)->mapTo(&w, pressed);
    QTest::mousePress(w.windowHandle(), Qt::RightButton, {}, inWindow);
    QMenu& menu = w.settingsMenu();
    ASSERT_TRUE(menu.isVisible());
    QTest::mouseRelease(w.windowHandle(), Qt::RightButton, {}, inWindow);
    // The right-button release that follows the press must not close the menu it just opened.
    EXPECT_TRUE(menu.isVisible()) << "the release dismissed the menu";
    // The menu opens at the pressed point in global coordinates, shifted by (3, 3).
    EXPECT_EQ(menu.pos(), button(design(Ctl::Generate).name)->mapToGlobal(pressed) + QPoint(3, 3));
    ASSERT_EQ(menu.actions().size(), 1);
    const QAction* item = menu.actions().first();
    EXPECT_EQ(item->text(), QStringLiteral("设置"));
    EXPECT_TRUE(item->isVisible() && item->isEnabled() && !item->isCheckable());
    // A right press must open only the menu and never generate a drill.
    EXPECT_EQ(d.session.records.length(), 0) << "the press generated a drill";
    menu.close();

    // A left click generates as usual and shows no menu.
    QTest::mouseClick(button(design(Ctl::Generate).name), Qt::LeftButton);
    EXPECT_FALSE(menu.isVisible());
    // The count box's "10" from the start of the test gives the drill its ten questions.
    EXPECT_EQ(d.session.records.length(), 10);
}

// The right press that opens the menu leaves the focus in the answer box:
// once the menu is dismissed, typed digits land there, and Space does not
// click "出题" and throw the drill's answers away.
TEST_F(MainWindowTest, RightPressOnGenerateLeavesTheFocusWhereItWas) {
    generate(3);
    showActive(w);
    // Generating a drill leaves the focus in the answer box. That is the state the right press
    // must not disturb.
    ASSERT_EQ(QApplication::focusWidget(), answerBox());
    const QStringList questions = questionTexts(d.session.records);
    const QPoint onButton = button(design(Ctl::Generate).name)->mapTo(&w, QPoint(10, 12));
    QTest::mousePress(w.windowHandle(), Qt::RightButton, {}, onButton);
    QMenu& menu = w.settingsMenu();
    ASSERT_TRUE(menu.isVisible());
    QTest::mouseRelease(w.windowHandle(), Qt::RightButton, {}, onButton);
    // Escape dismisses the menu the same way a pupil would, without choosing its item.
    QTest::keyClick(&menu, Qt::Key_Escape);
    ASSERT_FALSE(menu.isVisible());

    EXPECT_EQ(QApplication::focusWidget(), answerBox());
    typeInto(QApplication::focusWidget(), "7");
    // If the generate button had taken the focus, Space would click it and replace the drill,
    // which the question comparison below would catch.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(answerBox()->text(), "7");
    EXPECT_EQ(questionTexts(d.session.records), questions) << "Space generated a new drill";

    // A left press still takes the focus, as a click does.
    QTest::mousePress(button(design(Ctl::Generate).name), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), button(design(Ctl::Generate).name));
    QTest::mouseRelease(button(design(Ctl::Generate).name), Qt::LeftButton);
}

// After a click on a drill button the pupil's typing goes to the answer box
// (the operations leave the focus there), wherever the focus was before;
// from the keyboard the buttons are still Tab stops.
TEST_F(MainWindowTest, ClickOnADrillButtonLeavesTheKeyboardWithTheAnswerBox) {
    const struct {
        Ctl button;
        // Hand-in with one of three questions answered is refused. Its box is answered with "确定",
        // and the other buttons open no box.
        const char* reply;  // the box the click opens, answered
    } cases[] = {{Ctl::Previous, nullptr},
                 {Ctl::Next, nullptr},
                 {Ctl::Answer, nullptr},
                 {Ctl::HandIn, "确定"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(design(c.button).caption);
        generate(3);
        showActive(w);
        // After one right answer the window is on question 2, so both Previous and Next have a
        // question to go to.
        answer(correctAt(d.session, 1));  // on question 2: both ways open
        typeInto(answerBox(), "4");
        // The focus is moved away first, so the check shows the click brings it back to the answer
        // box from elsewhere.
        countBox()->setFocus();
        if (c.reply != nullptr) answerMessage(QString::fromUtf8(c.reply));
        click(design(c.button).name);
        // The window is active again once a box has closed.
        (void)QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 5000);
        ASSERT_EQ(QApplication::focusWidget(), answerBox());
        typeInto(QApplication::focusWidget(), "7");
        EXPECT_TRUE(answerBox()->text().endsWith(QLatin1Char('7')));
    }

    answerBox()->setFocus();
    QStringList tabbed;
    // Tab from the answer box must visit the four drill buttons in this order, so a click leaves
    // the keyboard with the answer box but the buttons stay reachable by Tab.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        tabbed << QApplication::focusWidget()->objectName();
    }
    QStringList drillButtons;
    for (Ctl button : {Ctl::Answer, Ctl::Previous, Ctl::Next, Ctl::HandIn}) {
        drillButtons << QString::fromUtf8(design(button).name);
    }
    EXPECT_EQ(tabbed, drillButtons);
}

// Without a mouse: the menu key or Shift+F10 on the focused generate button
// opens the same menu below the button, and Enter chooses "设置".
TEST_F(MainWindowTest, SettingsMenuOpensFromTheKeyboard) {
    countBox()->writeText("10");
    showActive(w);
    QPushButton* generateButton = button(design(Ctl::Generate).name);
    QMenu& menu = w.settingsMenu();
    // The same (3, 3) shift as the mouse path, measured from the button's bottom-left corner,
    // since a keyboard request has no pointer position.
    const QPoint below =
        generateButton->mapToGlobal(QPoint(0, generateButton->height())) + QPoint(3, 3);

    generateButton->setFocus();
    // A Keyboard-reason event with empty positions is what the menu key delivers.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    QApplication::sendEvent(generateButton, &menuKey);
    ASSERT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.pos(), below);
    menu.close();

    QTest::keyClick(generateButton, Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.pos(), below);
    bool opened = false;
    whenModalOpens([&](QWidget* settings) {
        opened = settings->objectName() == QStringLiteral("SettingsWindow");
        settings->close();
    });
    // Down selects the menu's single item and Return chooses it. The handler registered above then
    // sees and closes the settings window.
    QTest::keyClick(&menu, Qt::Key_Down);
    QTest::keyClick(&menu, Qt::Key_Return);
    EXPECT_TRUE(opened);
    EXPECT_EQ(d.session.records.length(), 0) << "the keys generated a drill";
}

// During a running drill the settings open modally, the countdown goes on,
// and the drill keeps its questions and the count box its text.
TEST_F(MainWindowTest, ChoosingSettingsFromTheMenuChangesOnlyTheSettings) {
    // The item must be chosen by a left or a right click alike. Each pass starts a new drill of
    // four.
    for (const Qt::MouseButton chooser : {Qt::LeftButton, Qt::RightButton}) {
        SCOPED_TRACE(chooser == Qt::LeftButton ? "left" : "right");
        generate(4);
        showActive(w);
        const QString firstQuestion = caption(design(Ctl::Question).name);
        const QStringList questions = questionTexts(d.session.records);
        const std::int32_t remaining = d.session.remainingSeconds;
        // This press goes straight to the button widget, unlike the window-level events in the
        // tests above.
        QTest::mousePress(button(design(Ctl::Generate).name), Qt::RightButton, {}, QPoint(5, 5));
        QMenu& menu = w.settingsMenu();
        ASSERT_TRUE(menu.isVisible());
        bool countdownRan = false;
        // Runs while the settings window is open. The countdown must still be running, and the new
        // count and minimum are confirmed there.
        whenModalOpens([&](QWidget* settings) {
            EXPECT_EQ(settings->objectName(), "SettingsWindow");
            EXPECT_NE(settings->windowModality(), Qt::NonModal);
            countdownRan = w.countdownTimer().isActive();
            retype(control(settings, settings_design::kCount.name), "20");
            retype(control(settings, settings_design::kMinimum.name), "50");
            clickButton(settings, QStringLiteral("确定"));
        });
        const QRect item = menu.actionGeometry(menu.actions().first());
        QTest::mouseClick(&menu, chooser, {}, item.center());
        EXPECT_TRUE(countdownRan);
        EXPECT_TRUE(w.countdownTimer().isActive());
        EXPECT_EQ(d.settings.questionCount, 20);
        EXPECT_EQ(d.settings.minOperand, 50);
        // The count box shows the count for the next drill, while the running drill keeps its four
        // questions.
        EXPECT_EQ(countBox()->text(), "20") << "the box shows the next drill's size";
        EXPECT_EQ(questionTexts(d.session.records), questions);
        EXPECT_EQ(caption(design(Ctl::Question).name), firstQuestion);
        // The countdown may have ticked while the settings window was open, but it never goes up.
        EXPECT_LE(d.session.remainingSeconds, remaining);
    }
}

TEST_F(MainWindowTest, StartUpWithTheSettingsConfirmedRunsADrillOfTen) {
    // Empty settings, as at the very start. Start-up fills them from what the settings window
    // confirms.
    d.settings = {};
    bool mainHidden = false;
    bool centred = false;
    whenModalOpens([&](QWidget* settings) {
        // startUp opens the settings window before the main window is shown.
        mainHidden = !w.isVisible();
        centred = testing::openedCentred(*settings);
        clickButton(settings, QStringLiteral("确定"));
    });
    startUp(d);
    EXPECT_TRUE(mainHidden);
    EXPECT_TRUE(centred);
    EXPECT_EQ(d.settings.questionCount, 10);
    EXPECT_EQ(countBox()->text(), "10");
    EXPECT_EQ(d.session.records.length(), 10);
    // Ten questions at four seconds each give 40, the same rate the countdown test relies on.
    EXPECT_EQ(d.session.remainingSeconds, 40);
    EXPECT_TRUE(w.countdownTimer().isActive());
    EXPECT_EQ(w.countdownTimer().interval(), 1000);
    EXPECT_EQ(caption(design(Ctl::QuestionNumber).name), QStringLiteral("第1题，共10题"));
    EXPECT_EQ(caption(design(Ctl::Question).name), questionAt(d.session, 1));
    EXPECT_EQ(w.focusWidget(), answerBox());
}

// What the settings window stores is read clamped, and a drill too large for
// the count or the countdown is refused at start-up as in the count box.
TEST_F(MainWindowTest, StartUpRefusesADrillBeyondTheLimitsWithoutWrapping) {
    const struct {
        const char *count, *seconds, *message;
    } cases[] = {{"4294967297", "4", "题目数不可超过100000"},
                 {"100000", "25000", "总时间不可超过2147483647秒"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // Each row gets a new window, because startUp on the fixture's window would find the state
        // from a previous row.
        MainWindow fresh;
        SeenMessage seen;
        whenModalOpens([&](QWidget* settings) {
            retype(control(settings, settings_design::kCount.name), QString::fromUtf8(c.count));
            retype(control<QComboBox>(settings, settings_design::kSeconds.name)->lineEdit(),
                   QString::fromUtf8(c.seconds));
            // Registered before OK is clicked, so the refusal that OK leads to is answered and its
            // text recorded.
            answerMessage(QStringLiteral("确定"), &seen);
            clickButton(settings, QStringLiteral("确定"));
        });
        startUp(fresh.drill());
        EXPECT_EQ(seen.text, QString::fromUtf8(c.message));
        EXPECT_EQ(fresh.drill().session.records.length(), 0);
        EXPECT_FALSE(fresh.countdownTimer().isActive());
        // Refusal leaves no drill and no countdown, and puts the focus in the count box for a
        // correction.
        EXPECT_EQ(fresh.focusWidget(), control(&fresh, design(Ctl::CountBox).name));
    }
}

TEST_F(MainWindowTest, StartUpWithTheSettingsClosedShowsTheZeroCountMessage) {
    struct Case {
        const char* name;
        std::function<void(QWidget*)> close;
    };
    // Both ways of leaving the settings window without confirming must lead to the same zero-count
    // message.
    const Case cases[] = {
        {"Escape", [](QWidget* s) { QTest::keyClick(s->focusWidget(), Qt::Key_Escape); }},
        {"close box", [](QWidget* s) { s->close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindow fresh;
        SeenMessage seen;
        whenModalOpens([&](QWidget* settings) {
            answerMessage(QStringLiteral("确定"), &seen);
            c.close(settings);
        });
        startUp(fresh.drill());
        EXPECT_EQ(seen.text, QStringLiteral("题目数不可为0"));
        EXPECT_EQ(seen.title, QStringLiteral("信息："));
        EXPECT_FALSE(fresh.isVisible());
        EXPECT_EQ(fresh.drill().settings.questionCount, 0);
        // The window is left with its initial texts: count 0, "question 1" and the placeholder
        // question.
        EXPECT_EQ(control<QLineEdit>(&fresh, design(Ctl::CountBox).name)->text(), "0");
        EXPECT_EQ(control<QLabel>(&fresh, design(Ctl::QuestionNumber).name)->text(),
                  QStringLiteral("第1题"));
        EXPECT_EQ(control<QLabel>(&fresh, design(Ctl::Question).name)->text(),
                  QStringLiteral("题目"));
        EXPECT_EQ(fresh.focusWidget(), control(&fresh, design(Ctl::CountBox).name));
        EXPECT_FALSE(fresh.countdownTimer().isActive());
    }
}

TEST_F(MainWindowTest, RefusalsAndDeclinesLeaveTheDrillRunning) {
    struct Case {
        const char* name;
        int answered;        // answered right before the action
        const char* action;  // the button clicked, or nullptr for Enter in the answer box
        QString message;
        QString title;
        // For the empty-answer row the box's title is a single space, not the "信息：" the other
        // boxes use.
        QString reply;  // the button clicked, or empty for Escape
    };
    const Case cases[] = {
        {"empty answer", 0, nullptr, QStringLiteral("请输入答案"), " ", QStringLiteral("确定")},
        {"answers missing", 1, design(Ctl::HandIn).name,
         QStringLiteral("你还有2题没做，不可以交卷！"), QStringLiteral("信息："),
         QStringLiteral("确定")},
        {"hand-in declined", 3, design(Ctl::HandIn).name, QStringLiteral("你确认交卷吗？"),
         QStringLiteral("信息："), QStringLiteral("否")},
        {"hand-in escaped", 3, design(Ctl::HandIn).name, QStringLiteral("你确认交卷吗？"),
         QStringLiteral("信息："), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        generate(3);
        for (int i = 1; i <= c.answered; ++i) answer(correctAt(d.session, i));
        // The current question is saved so the check below shows that neither a refusal nor a
        // declined hand-in moves to another question.
        const std::int32_t index = d.session.currentIndex;
        SeenMessage seen;
        // The reply is captured by value, so the handler does not depend on the loop's row once it
        // runs.
        whenModalOpens([&seen, reply = c.reply](QWidget* box) {
            seen = describeMessage(box);
            if (reply.isEmpty()) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else {
                clickButton(box, reply);
            }
        });
        if (c.action != nullptr) {
            click(c.action);
        } else {
            QTest::keyClick(answerBox(), Qt::Key_Return);
        }
        EXPECT_EQ(seen.text, c.message);
        EXPECT_EQ(seen.title, c.title);
        // No refusal or decline may grade the drill, so the wrong-list button stays disabled and
        // hand-in stays enabled.
        EXPECT_EQ(d.gradings, 0u);
        EXPECT_EQ(answeredCount(d.session), c.answered);
        EXPECT_EQ(d.session.currentIndex, index);
        EXPECT_TRUE(w.countdownTimer().isActive());
        EXPECT_TRUE(button(design(Ctl::HandIn).name)->isEnabled());
        EXPECT_FALSE(button(design(Ctl::WrongListToggle).name)->isEnabled());
    }
}

// The timer drives the countdown: the last seconds in red, then the time-out
// message, the label reset and hidden, and the report without a question.
TEST_F(MainWindowTest, TimeOutHandsInThroughTheRealWindows) {
    generate(3);
    answer(correctAt(d.session, 1));
    // Two seconds left and a 50 ms period make the countdown run out within a fraction of a
    // second.
    d.session.remainingSeconds = 2;
    w.countdownTimer().setInterval(50);  // the countdown's rhythm, faster

    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return caption(design(Ctl::Countdown).name) == QStringLiteral("剩余时间：1秒"); }));
    // In the last seconds the countdown is drawn in red.
    EXPECT_EQ(textColour(get(design(Ctl::Countdown).name)), QColor(255, 0, 0));
    EXPECT_TRUE(get(design(Ctl::Countdown).name)->isVisibleTo(&w));

    SeenMessage timeUp;
    QStringList figures;
    QColor verdictColour;
    bool labelReset = false;
    whenModalOpens([&](QWidget* box) {
        timeUp = describeMessage(box);
        // Registered inside the time-out box's handler, because the report only opens once that
        // box is answered.
        whenModalOpens([&](QWidget* report) {
            labelReset = !get(design(Ctl::Countdown).name)->isVisibleTo(&w) &&
                         textColour(get(design(Ctl::Countdown).name)) == Qt::black;
            figures = reportFigures(report);
            verdictColour = textColour(control(report, report_design::kVerdict.name));
            clickButton(report, QStringLiteral("确定"));
        });
        clickButton(box, QStringLiteral("确定"));
    });
    // Grading follows the timer, so the test waits for it, at most three seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.gradings == 1; }, 3000));
    EXPECT_EQ(timeUp.text, QStringLiteral("时间到了！\n自动交卷！"));
    EXPECT_TRUE(labelReset);
    // One of three questions right gives 33.3 percent and the lowest verdict.
    EXPECT_EQ(figures, QStringList({"3", "1", "1", "2", "12", "12", "33.3",
                                    QStringLiteral("太差了，你应该感到羞耻！")}));
    EXPECT_EQ(verdictColour, QColor(128, 0, 0));
    EXPECT_FALSE(w.countdownTimer().isActive());
}

// The countdown runs out while a box about the drill is open: the refusal of
// an early hand-in, or the hand-in question. The time-out hands in and
// reports on top of it, and the box closes with the graded drill: it is not
// left open after the report, and nothing grades or reports a second time.
TEST_F(MainWindowTest, TimeOutClosesTheBoxesAboutTheDrill) {
    const struct {
        const char* name;
        int answered;
        QString box;
    } cases[] = {
        {"refusal", 1, QStringLiteral("你还有1题没做，不可以交卷！")},
        {"question", 2, QStringLiteral("你确认交卷吗？")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        generate(2);
        for (int i = 1; i <= c.answered; ++i) answer(correctAt(d.session, i));
        const std::uint64_t gradings = d.gradings;
        QStringList seen;
        QPointer<QWidget> leftOpen;
        std::unique_ptr<NoModalWatchdog> nothingAfterTheReport;
        // The first box is the refusal or the question. While it is open the countdown is set to
        // run out within 50 ms, so the time-out fires on top of it.
        whenModalOpens([&](QWidget* box) {
            seen << describeMessage(box).text;
            leftOpen = box;
            d.session.remainingSeconds = 1;
            w.countdownTimer().setInterval(50);
            whenModalOpens([&](QWidget* timeUp) {
                seen << describeMessage(timeUp).text;
                whenModalOpens([&](QWidget* report) {
                    seen << report->objectName();
                    EXPECT_FALSE(leftOpen && leftOpen->isVisible())
                        << "the old box shows over the report";
                    // Made inside the report's handler, so that a box opening after the report,
                    // such as the old box coming back, is caught.
                    nothingAfterTheReport = std::make_unique<NoModalWatchdog>();
                    clickButton(report, QStringLiteral("确定"));
                });
                clickButton(timeUp, QStringLiteral("确定"));
            });
        });
        click(design(Ctl::HandIn).name);
        // Released only after the click's whole chain of boxes has returned.
        nothingAfterTheReport.reset();
        EXPECT_EQ(seen,
                  QStringList({c.box, QStringLiteral("时间到了！\n自动交卷！"), "ReportWindow"}));
        // Exactly one grading, by the time-out, even though the hand-in box was open when it
        // fired.
        EXPECT_EQ(d.gradings, gradings + 1);
        EXPECT_FALSE(w.countdownTimer().isActive());
    }
}

// From start-up to the wrong-answer list, through the windows a pupil sees.
TEST(MainWindowEndToEnd, DrillHandInReportAndWrongList) {
    MainWindow w;
    Drill& d = w.drill();
    whenModalOpens([](QWidget* settings) { clickButton(settings, QStringLiteral("确定")); });
    startUp(d);
    showActive(w);
    ASSERT_EQ(d.session.records.length(), 10);

    auto* answerBox = control<NumberEdit>(&w, design(Ctl::AnswerBox).name);
    // Questions 2, 5 and 9 get the right answer with a "1" appended, which never equals it. The
    // expected wrong-answer list is built from them as the loop runs.
    const std::set<int> wrong = {2, 5, 9};
    QString wrongList;
    for (int i = 1; i <= 10; ++i) {
        const QString question = questionAt(d.session, i);
        const QString right = correctAt(d.session, i);
        EXPECT_EQ(control<QLabel>(&w, design(Ctl::Question).name)->text(), question);
        const QString given = wrong.count(i) ? right + "1" : right;
        typeInto(answerBox, given);
        QTest::keyClick(answerBox, Qt::Key_Return);
        if (wrong.count(i)) {
            wrongList += question + "=" + right + QStringLiteral("    你的答案") + given + "\n";
        }
    }
    EXPECT_EQ(answeredCount(d.session), 10);
    // With every question answered, the answer button's caption changes to "修改".
    EXPECT_EQ(control<QPushButton>(&w, design(Ctl::Answer).name)->text(), QStringLiteral("修改"));

    SeenMessage confirmation;
    QStringList figures;
    std::int32_t remaining = -1;
    bool gradedState = false;
    whenModalOpens([&](QWidget* box) {
        confirmation = describeMessage(box);
        whenModalOpens([&](QWidget* report) {
            EXPECT_EQ(report->objectName(), "ReportWindow");
            remaining = d.session.remainingSeconds;
            // Read inside the report's handler, so it checks the state while the report is still
            // open: countdown stopped, hand-in disabled, wrong list enabled.
            gradedState = !w.countdownTimer().isActive() &&
                          !control(&w, design(Ctl::HandIn).name)->isEnabled() &&
                          control(&w, design(Ctl::WrongListToggle).name)->isEnabled();
            figures = reportFigures(report);
            QTest::keyClick(report->focusWidget(), Qt::Key_Escape);
        });
        clickButton(box, QStringLiteral("是"));
    });
    QTest::mouseClick(control(&w, design(Ctl::HandIn).name), Qt::LeftButton);
    EXPECT_EQ(confirmation.text, QStringLiteral("你确认交卷吗？"));
    EXPECT_EQ(confirmation.buttons, QStringList({QStringLiteral("是"), QStringLiteral("否")}));
    EXPECT_TRUE(gradedState);
    // The report's time figure is 40 seconds less what was left. With ten questions the average is
    // that divided by 10, and 7 right of 10 gives 70 percent.
    const int used = 40 - remaining;
    EXPECT_EQ(figures, QStringList({"10", "10", "7", "3", QString::number(used),
                                    QString::number(used / 10.0), "70",
                                    QStringLiteral("你才开始学习，不要气馁，加油！")}));

    auto* listButton = control<QPushButton>(&w, design(Ctl::WrongListToggle).name);
    auto* list = control<QPlainTextEdit>(&w, design(Ctl::WrongList).name);
    // The first click stretches the window to 410 and shows the list with one line per wrong
    // answer.
    QTest::mouseClick(listButton, Qt::LeftButton);
    EXPECT_EQ(w.size(), QSize(442, 410));
    EXPECT_EQ(listButton->text(), QStringLiteral("关闭错题"));
    EXPECT_EQ(list->toPlainText(), wrongList);
    EXPECT_TRUE(list->isVisible());

    // Closing the list restores the normal height but keeps its text.
    QTest::mouseClick(listButton, Qt::LeftButton);
    EXPECT_EQ(w.size(), QSize(442, 210));
    EXPECT_EQ(listButton->text(), QStringLiteral("列出错题"));
    EXPECT_EQ(list->toPlainText(), wrongList);

    // A new drill closes the list and takes the button away until it is graded.
    QTest::mouseClick(listButton, Qt::LeftButton);
    ASSERT_EQ(w.size(), QSize(442, 410));
    // Generating a new drill closes the list, restores the height and disables the button until
    // the new drill is graded.
    QTest::mouseClick(control(&w, design(Ctl::Generate).name), Qt::LeftButton);
    EXPECT_EQ(w.size(), QSize(442, 210));
    EXPECT_EQ(listButton->text(), QStringLiteral("列出错题"));
    EXPECT_FALSE(listButton->isEnabled());
    EXPECT_EQ(answeredCount(d.session), 0);
    // Nothing activates the window again after the report without a window
    // manager; the focus returns to the window's own focus widget.
    EXPECT_EQ(w.focusWidget(), answerBox);
}

}  // namespace
}  // namespace numbrio
