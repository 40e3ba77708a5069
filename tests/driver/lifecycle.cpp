/*
 * Drives the main window through start-up, several drills, the settings menu, refused input and
 * timeouts, and checks that only the planned modal windows appear. Each expected window is queued
 * on the ModalHook with then() before the action that opens it, because that action does not
 * return until the window's loop ends. Any other modal window goes to the fallback, which
 * complains and closes it. Ticks come only from the TickGate. complain() sets a file-level flag
 * that turns the exit status into 1.
 */
#include "lifecycle.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "design/main_window.h"
#include "design/settings_window.h"
#include "engine/startup.h"
#include "harness.h"
#include "ui/main_window.h"
#include "ui/text_bridge.h"
#include "ui/window_frame.h"

namespace numbrio::driver {
namespace {

bool failed = false;

void complain(const QString& what) {
    std::fprintf(stderr, "numbrio_driver --lifecycle: %s\n", what.toUtf8().constData());
    failed = true;
}

// A missing control is reported and gives null; click() then does nothing.
QWidget* find(const QWidget* window, const char* name) {
    auto* found = window->findChild<QWidget*>(QString::fromUtf8(name));
    if (found == nullptr) complain(QStringLiteral("no control %1").arg(QString::fromUtf8(name)));
    return found;
}

void click(const QWidget* window, const char* name) {
    if (QWidget* button = find(window, name)) QTest::mouseClick(button, Qt::LeftButton);
}

// A handler that clicks the button with this caption.
ModalHook::Handler press(const char* caption) {
    // The caption pointer is captured as it is, so it must outlive the handler; the callers pass
    // literals.
    return [caption](QWidget* modal) {
        QPushButton* button = buttonWithText(modal, QString::fromUtf8(caption));
        if (button == nullptr) {
            complain(QStringLiteral("no button %1 in %2: %3")
                         .arg(QString::fromUtf8(caption), modal->objectName(), messageText(modal)));
            // Closing ends the window's loop, so the blocked action returns and the script goes on
            // instead of hanging.
            modal->close();
            return;
        }
        QTest::mouseClick(button, Qt::LeftButton);
    };
}

void retype(QWidget* edit, const QString& text) {
    // Focus, select all and delete, so the typed text replaces whatever the box held.
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    typeInto(edit, text);
}

void answer(MainWindow& window, const QString& text) {
    QWidget* box = find(&window, design(Ctl::AnswerBox).name);
    retype(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

void answerAllRight(MainWindow& window) {
    const DrillSession& session = window.drill().session;
    // Records are read from at(1) to at(length()); each answer is typed exactly as its record
    // holds it.
    for (int i = 1; i <= session.records.length(); ++i) {
        answer(window, toQString(session.records.at(i).correctAnswer));
    }
}

void setCount(MainWindow& window, const char* count) {
    retype(find(&window, design(Ctl::CountBox).name), QString::fromUtf8(count));
    // Tab takes focus out of the box once the new count is typed.
    QTest::keyClick(find(&window, design(Ctl::CountBox).name), Qt::Key_Tab);
}

void runOutOfTime(TickGate& gate) {
    // Ends only when the countdown timer stops; any window a tick opens is answered inside that
    // tick.
    while (gate.tick()) {
    }
}

void script(MainWindow& window, TickGate& gate, ModalHook& hook) {
    // Drill 1: the ten questions of start-up, all right, handed in.
    answerAllRight(window);
    // Two handlers for the hand-in: the first window to open gets "是", the second "确定".
    hook.then(press("是"));
    hook.then(press("确定"));
    click(&window, design(Ctl::HandIn).name);
    // Toggled twice, so the wrong list ends as it began.
    click(&window, design(Ctl::WrongListToggle).name);
    click(&window, design(Ctl::WrongListToggle).name);

    // Drill 2: three questions, one wrong, one with a character GBK lacks.
    setCount(window, "3");
    click(&window, design(Ctl::Generate).name);
    answer(window, QStringLiteral("99999"));
    QWidget* box = find(&window, design(Ctl::AnswerBox).name);
    QTest::mouseClick(box, Qt::LeftButton);
    // This answer goes in through the clipboard, over the box's whole content, rather than by
    // typing.
    pasteInto(box, QStringLiteral("1😀"), true);
    QTest::keyClick(box, Qt::Key_Return);
    answer(window, toQString(window.drill().session.records.at(3).correctAnswer));
    hook.then(press("是"));
    hook.then(press("确定"));
    click(&window, design(Ctl::HandIn).name);
    click(&window, design(Ctl::WrongListToggle).name);

    // The settings from the menu: multiplication and division, 1 to 9, three
    // seconds, two questions; then a drill that runs out of time unanswered.
    hook.then([](QWidget* settings) {
        QTest::mouseClick(find(settings, settings_design::kKindCheckBoxes[1].name), Qt::LeftButton,
                          {}, QPoint(6, 12));
        retype(find(settings, settings_design::kMinimum.name), QStringLiteral("1"));
        retype(find(settings, settings_design::kMaximum.name), QStringLiteral("9"));
        // The seconds box is an editable combo box, so its line edit takes the text.
        retype(static_cast<QComboBox*>(find(settings, settings_design::kSeconds.name))->lineEdit(),
               QStringLiteral("3"));
        retype(find(settings, settings_design::kCount.name), QStringLiteral("2"));
        QTest::mouseClick(find(settings, settings_design::kOk.name), Qt::LeftButton);
    });
    QWidget* generate = find(&window, design(Ctl::Generate).name);
    const QPoint middle = generate->rect().center();
    QMouseEvent rightPress(QEvent::MouseButtonPress, middle, generate->mapToGlobal(middle),
                           Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    // A right-button press sent straight to Generate opens the settings menu; its first action
    // opens the settings window, which the handler queued above takes.
    QApplication::sendEvent(generate, &rightPress);
    QMenu& menu = window.settingsMenu();
    QTest::mouseClick(&menu, Qt::LeftButton, {},
                      menu.actionGeometry(menu.actions().value(0)).center());
    click(&window, design(Ctl::Generate).name);
    hook.then(press("确定"));
    // This report is dismissed with Escape rather than with a button.
    hook.then([](QWidget* report) { pressEscape(report); });
    runOutOfTime(gate);
    click(&window, design(Ctl::WrongListToggle).name);

    // A refused count, then a drill handed in too early and timed out.
    setCount(window, "0");
    hook.then(press("确定"));
    // Count 0 brings one box; count 2 is then accepted.
    click(&window, design(Ctl::Generate).name);
    setCount(window, "2");
    click(&window, design(Ctl::Generate).name);
    answer(window, QStringLiteral("5"));
    hook.then(press("确定"));
    click(&window, design(Ctl::HandIn).name);
    hook.then(press("确定"));
    hook.then([](QWidget* report) { report->close(); });
    runOutOfTime(gate);
    click(&window, design(Ctl::WrongListToggle).name);

    if (!hook.allTaken()) complain(QStringLiteral("a planned window did not open"));
    // Escape ends the program, as the close box does.
    activate(&window);
    pressEscape(&window);
}

}  // namespace

int runLifecycle() {
    ModalHook hook([](QWidget* modal) {
        complain(QStringLiteral("unplanned %1: %2").arg(modal->objectName(), messageText(modal)));
        modal->close();
    });
    MainWindow window;
    // The gate is installed before startUp, so no countdown tick ever comes from the clock.
    TickGate gate(window.countdownTimer());
    hook.then(press("确定"));  // the settings window of start-up, as it stands
    startUp(window.drill());
    centreOnScreen(window);
    window.show();
    activate(&window);
    // Posted so that the script runs inside exec(); the Escape at its end closes the program and
    // exec returns.
    QTimer::singleShot(0, &window, [&] { script(window, gate, hook); });
    const int code = QApplication::exec();
    if (window.isVisible()) complain(QStringLiteral("the main window is still open"));
    std::fprintf(stderr, "numbrio_driver --lifecycle: %d modal windows, %llu gradings, %s\n",
                 hook.opened(), static_cast<unsigned long long>(window.drill().gradings),
                 failed ? "FAILED" : "as planned");
    // A failure overrides the event loop's own status.
    return failed ? 1 : code;
}

}  // namespace numbrio::driver
