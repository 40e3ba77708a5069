/*
 * Drives one main window at a time with random pupil actions drawn from one seed, and aborts with
 * that seed and the recent actions as soon as an invariant breaks. run() loops over mainAction(),
 * check() and an event flush until the target action count is reached, restarting the window
 * whenever an action closed it. Modal windows never return control to the loop directly: ModalHook
 * calls onModal() from inside their own event loop, which takes a few random actions, then keeps
 * trying to close them, nesting when a tick opens another. note() counts every action and keeps
 * the tail of the log that fail() prints.
 */
#include "random_driver.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <initializer_list>

#include "design/main_window.h"
#include "design/settings_window.h"
#include "engine/generation.h"
#include "engine/grading.h"
#include "engine/startup.h"
#include "harness.h"
#include "ui/main_window.h"
#include "ui/text_bridge.h"
#include "ui/window_frame.h"

namespace numbrio::driver {

// Adds a fixed increment to the state, then mixes it with xor-shifts and multiplies; the output
// depends only on the state, so equal seeds give equal sequences.
std::uint64_t Rng::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

namespace {

// Modal windows nested deeper than this are only closed, so that ticks
// delivered inside time-out after time-out cannot nest without end.
constexpr int kDeepestActingModal = 3;
// Upper bound of the random number of actions taken inside one modal before trying to close it;
// onModal draws 0 to 6.
constexpr int kModalActions = 6;
// How many of the latest action lines fail() prints.
constexpr std::size_t kRecentActions = 40;

// Written by note() after each action, so another thread can watch the run move.
std::atomic<long> progress{0};
// The terminate handler is a captureless lambda and cannot hold the driver, so it reaches it
// through this pointer.
RandomDriver* running = nullptr;

QString pick(Rng& rng, std::initializer_list<const char*> choices) {
    // Each choice is equally likely; the list must not be empty, since below(0) would divide by
    // zero.
    return QString::fromUtf8(choices.begin()[rng.below(static_cast<int>(choices.size()))]);
}

QString randomBytes(Rng& rng, bool asUtf8) {
    QByteArray bytes;
    const int n = rng.between(1, 6);
    // Each byte is uniform over 0 to 255; Latin-1 turns each into one character, while UTF-8
    // decoding turns invalid sequences into replacement characters.
    for (int i = 0; i < n; ++i) bytes.append(static_cast<char>(rng.below(256)));
    return asUtf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}

QString randomCjk(Rng& rng) {
    QString text;
    const int n = rng.between(1, 3);
    for (int i = 0; i < n; ++i)
        text.append(QChar(static_cast<char16_t>(0x4E00 + rng.below(0x51A6))));
    return text;
}

// Anything a pupil's keyboard, clipboard or input method can bring.
QString randomText(Rng& rng, int depth = 0) {
    // Nested calls draw from 7 cases instead of 8, which leaves out the concatenating default, so
    // recursion stops after one level.
    switch (rng.below(depth > 0 ? 7 : 8)) {
        case 0:
            return QString::number(rng.between(0, 200));
        case 1:
            return QStringLiteral("-") + QString::number(rng.between(0, 99));
        case 2:
            return randomBytes(rng, false);
        case 3:
            return randomBytes(rng, true);
        case 4:
            return randomCjk(rng);
        case 5:
            // Outside GBK, a lone surrogate among them.
            if (rng.percent(15)) return QString(QChar(static_cast<char16_t>(0xD83D)));
            return pick(rng, {"😀", "𠀀", "한", "™", "🧮", "7😀", "😀12"});
        case 6:
            return pick(rng, {"-", "+", ".", " ", "1e3", "1d3", "0x1A", "7.0", "07", "１２", "－３",
                              "　", "\t", "12abc", "1,000", "e", "--1", "\r\n"});
        default: {
            QString text;
            const int n = rng.between(2, 3);
            // Joins 2 or 3 nested texts, for example a number followed by an emoji.
            for (int i = 0; i < n; ++i) text += randomText(rng, depth + 1);
            return text;
        }
    }
}

// Mostly small drills, so that a run sees many of them; now and then the
// count box reaches far beyond the drill or the range the box allows.
QString countText(Rng& rng, int drillLength) {
    const int p = rng.below(1000);
    // Out of 1000: 45% give 1 to 12, 15% give 13 to 50, and 10% and 8% land just above or just
    // below the current drill length.
    if (p < 450) return QString::number(rng.between(1, 12));
    if (p < 600) return QString::number(rng.between(13, 50));
    if (p < 700) return QString::number(drillLength + rng.between(1, 5));
    // Clamped to at least 1, so a drill of 2 questions minus 4 still gives "1".
    if (p < 780) return QString::number(std::max(1, drillLength - rng.between(1, 5)));
    // The rarer tail covers zero, negatives, empty, a lone minus, random text and values past the
    // 32- and 64-bit limits.
    if (p < 830) return QStringLiteral("0");
    if (p < 880) return QStringLiteral("-") + QString::number(rng.between(1, 20));
    if (p < 910) return {};
    if (p < 930) return QStringLiteral("-");
    if (p < 960) return randomText(rng);
    if (p < 985) return QString::number(rng.between(51, 400));
    if (p < 992) return pick(rng, {"1000", "5000", "99999"});
    if (p < 996) return pick(rng, {"100000", "100001"});
    return pick(rng,
                {"2147483647", "-2147483648", "99999999999", "4294967297", "9223372036854775808"});
}

QString operandText(Rng& rng) {
    // 60% small operands from 0 to 20 and 10% up to 1000; the remaining 30% are empty, negative,
    // boundary or random text.
    const int p = rng.below(100);
    if (p < 60) return QString::number(rng.between(0, 20));
    if (p < 70) return QString::number(rng.between(0, 1000));
    if (p < 75) return {};
    if (p < 80) return QStringLiteral("-");
    if (p < 85) return QStringLiteral("-") + QString::number(rng.between(1, 50));
    if (p < 92) {
        return pick(
            rng, {"2147483647", "-2147483648", "99999999999", "1e9", "100000", "32767", "32768"});
    }
    return randomText(rng);
}

QString secondsText(Rng& rng) {
    // 40% are 1 to 10 seconds; the rest are zero, negative, empty, out-of-range or fractional
    // strings, or random text.
    const int p = rng.below(100);
    if (p < 40) return QString::number(rng.between(1, 10));
    if (p < 50) return QStringLiteral("0");
    if (p < 60) return QStringLiteral("-") + QString::number(rng.between(1, 5));
    if (p < 65) return {};
    if (p < 80) {
        return pick(rng, {"2147483647", "-2147483648", "-2147483647", "4294967296", "1e9", "0.5",
                          "1e999", "-1e999", "214748364"});
    }
    return randomText(rng);
}

Qt::KeyboardModifiers randomModifiers(Rng& rng) {
    // Each modifier is drawn on its own, so any combination can come out, including none.
    Qt::KeyboardModifiers modifiers;
    if (rng.percent(20)) modifiers |= Qt::ShiftModifier;
    if (rng.percent(20)) modifiers |= Qt::ControlModifier;
    if (rng.percent(20)) modifiers |= Qt::AltModifier;
    if (rng.percent(5)) modifiers |= Qt::MetaModifier;
    return modifiers;
}

// A settings window is recognised only by its object name.
bool isSettings(const QWidget* w) { return w->objectName() == QLatin1String("SettingsWindow"); }

}  // namespace

long actionsSoFar() { return progress.load(); }

RandomDriver::RandomDriver(std::uint64_t seed, long actions, bool trace)
    : rng_(seed), seed_(seed), target_(actions), trace_(trace) {}

RandomDriver::~RandomDriver() = default;

DriverFigures RandomDriver::run() {
    // An exception that escapes an event handler ends the program: say
    // where the run was, so that it can be repeated.
    running = this;
    // Installed for the whole process; it reads running at call time, so it reports only while
    // run() is active.
    std::set_terminate([] {
        if (running != nullptr) running->fail(QStringLiteral("terminate: an exception escaped"));
        std::abort();
    });
    // Created before the first window, because startUp() may already open a modal that must be
    // driven.
    hook_ = std::make_unique<ModalHook>([this](QWidget* modal) { onModal(modal); });
    startWindow();
    // The target counts every noted action, including those taken inside modals, so the loop may
    // overshoot it by the actions of one modal.
    while (figures_.actions < target_) {
        activate(window_.get());
        mainAction();
        check();
        // Lets queued events and deferred deletions from the action run before the next one, so
        // check() and the visibility test see their effects.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!window_->isVisible()) {
            // Escape or the close box ended the program: start it again.
            stopWindow();
            startWindow();
        }
    }
    // The hook's count is read before it is destroyed.
    figures_.modals = hook_->opened();
    stopWindow();
    hook_.reset();
    running = nullptr;
    return figures_;
}

void RandomDriver::startWindow() {
    window_ = std::make_unique<MainWindow>();
    // The gate is built on this window's countdown timer, so stopWindow() drops it before the
    // window.
    gate_ = std::make_unique<TickGate>(window_->countdownTimer());
    ++figures_.windows;
    // Reset so that check() compares the new drill against its own starting point, not the
    // previous window's.
    lastGradings_ = 0;
    lastWrongLength_ = 0;
    note(QStringLiteral("start-up"));
    Drill& drill = window_->drill();
    startUp(drill);
    // Start-up seeds from the clock; the first drill is built again from the
    // run's seed, so that the run repeats exactly.
    seedRandom(drill.random, static_cast<std::int32_t>(rng_.next() & 0x7FFFFFFF));
    // Only rebuilds when start-up produced a drill; with none, the window is shown empty.
    if (drill.session.records.length() > 0) generateDrill(drill);
    centreOnScreen(*window_);
    window_->show();
    activate(window_.get());
    check();
}

void RandomDriver::stopWindow() {
    // Grading counts of each window are summed as it closes, so the figures cover every restart.
    if (window_) figures_.gradings += static_cast<long>(window_->drill().gradings);
    gate_.reset();
    window_.reset();
    // Flushes deleteLater() calls that the window's destruction queued, before a new window is
    // built.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* RandomDriver::control(const char* name) const { return inside(window_.get(), name); }

QWidget* RandomDriver::inside(QWidget* window, const char* name) const {
    // fail() aborts when the control is missing, so callers never receive null.
    auto* found = window->findChild<QWidget*>(QString::fromUtf8(name));
    if (found == nullptr) {
        // fail() is not const, hence the cast; it never returns.
        const_cast<RandomDriver*>(this)->fail(
            QStringLiteral("no control %1 in %2")
                .arg(QString::fromUtf8(name), window->objectName()));
    }
    return found;
}

void RandomDriver::mainAction() {
    // Drawn out of 1000: about 69% of the weight goes to button clicks, typing and focus moves,
    // and 28.7% to plain ticks, so countdowns often run out mid-drill. Escape takes 0.3%, the
    // close box 0.1%, and the last 0.9% fall back to typing.
    const int p = rng_.below(1000);
    if (p < 70) return clickButton(design(Ctl::Previous).name);
    if (p < 140) return clickButton(design(Ctl::Next).name);
    if (p < 190) return clickButton(design(Ctl::HandIn).name);
    if (p < 220) return clickButton(design(Ctl::Generate).name);
    if (p < 260) return clickButton(design(Ctl::WrongListToggle).name);
    if (p < 310) return clickButton(design(Ctl::Answer).name);
    if (p < 400) return typeAnswer();
    if (p < 500) return answerRight();
    if (p < 570) return enterInAnswerBox();
    if (p < 630) return editCountBox();
    if (p < 670) return moveFocus();
    if (p < 690) return openMenu();
    if (p < 977) return tick(false);
    if (p < 987) return tick(true);
    if (p < 990) {
        note(QStringLiteral("Escape in the main window"));
        return pressEscape(window_.get());
    }
    if (p < 991) {
        note(QStringLiteral("close box of the main window"));
        window_->close();
        return;
    }
    return typeAnswer();
}

void RandomDriver::clickButton(const char* name) {
    QWidget* button = control(name);
    note(QStringLiteral("click %1%2")
             .arg(QString::fromUtf8(name),
                  button->isEnabled() ? QString() : QStringLiteral(" (disabled)")));
    // Clicked even when disabled, since a pupil can do that too.
    QTest::mouseClick(button, Qt::LeftButton);
}

void RandomDriver::typeAnswer() {
    QWidget* box = control(design(Ctl::AnswerBox).name);
    QTest::mouseClick(box, Qt::LeftButton);
    const QString text = randomText(rng_);
    // Two of six draws type; the rest paste over, paste into, commit through the input method, or
    // clear the box with Ctrl+A and Backspace.
    switch (rng_.below(6)) {
        case 0:
        case 1:
            note(QStringLiteral("type \"%1\" into 编辑框2").arg(text));
            typeInto(box, text);
            break;
        case 2:
            note(QStringLiteral("paste \"%1\" over 编辑框2").arg(text));
            pasteInto(box, text, true);
            break;
        case 3:
            note(QStringLiteral("paste \"%1\" into 编辑框2").arg(text));
            pasteInto(box, text, false);
            break;
        case 4:
            note(QStringLiteral("input method gives \"%1\" to 编辑框2").arg(text));
            commitInto(box, text);
            break;
        default:
            note(QStringLiteral("empty 编辑框2"));
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Backspace);
            break;
    }
}

void RandomDriver::answerRight() {
    const DrillSession& session = window_->drill().session;
    // The current record's correct answer, occasionally given a leading zero (10%) or a trailing
    // space (5%), to check that such forms still count.
    QString answer = toQString(session.records.at(session.currentIndex).correctAnswer);
    if (rng_.percent(10)) answer = QStringLiteral("0") + answer;
    if (rng_.percent(5)) answer += QStringLiteral(" ");
    QWidget* box = control(design(Ctl::AnswerBox).name);
    QTest::mouseClick(box, Qt::LeftButton);
    // An answer containing 'e' is always pasted, never typed.
    const bool paste = rng_.percent(30) || answer.contains(QLatin1Char('e'));
    note(QStringLiteral("%1 the answer \"%2\" and submit").arg(paste ? "paste" : "type", answer));
    if (paste) {
        pasteInto(box, answer, true);
    } else {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        typeInto(box, answer);
    }
    // 75% submit by key (Return four times in five, otherwise keypad Enter) with random modifiers;
    // 25% click the answer button.
    if (rng_.percent(75)) {
        QTest::keyClick(box, rng_.percent(80) ? Qt::Key_Return : Qt::Key_Enter,
                        randomModifiers(rng_));
    } else {
        QTest::mouseClick(control(design(Ctl::Answer).name), Qt::LeftButton);
    }
}

void RandomDriver::enterInAnswerBox() {
    const Qt::KeyboardModifiers modifiers = randomModifiers(rng_);
    const bool keypad = rng_.percent(20);
    note(QStringLiteral("Enter%1 with modifiers %2 in 编辑框2")
             .arg(keypad ? " (keypad)" : "")
             .arg(static_cast<int>(modifiers)));
    QWidget* box = control(design(Ctl::AnswerBox).name);
    // 30% of the time the key goes to the box without giving it focus first.
    if (rng_.percent(70)) box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, keypad ? Qt::Key_Enter : Qt::Key_Return, modifiers);
}

void RandomDriver::editCountBox() {
    QWidget* box = control(design(Ctl::CountBox).name);
    // The count drawn depends on the length of the drill on show, so that some counts sit just
    // above or below it.
    const QString count = countText(rng_, window_->drill().session.records.length());
    QTest::mouseClick(box, Qt::LeftButton);
    switch (rng_.below(5)) {
        case 0:
        case 1:
            note(QStringLiteral("retype 编辑框3 as \"%1\"").arg(count));
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            // Ctrl+A selects the text and typing replaces it; only an empty count needs the
            // explicit Backspace to clear the box.
            if (count.isEmpty()) QTest::keyClick(box, Qt::Key_Backspace);
            typeInto(box, count);
            break;
        case 2:
            note(QStringLiteral("paste \"%1\" over 编辑框3").arg(count));
            pasteInto(box, count, true);
            break;
        case 3:
            note(QStringLiteral("type \"%1\" into 编辑框3").arg(count));
            typeInto(box, count);
            break;
        default:
            note(QStringLiteral("input method gives \"%1\" to 编辑框3").arg(count));
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            commitInto(box, count);
            break;
    }
    // Checked before leaving the box, because Tab or Generate can make the box tidy its text and
    // start a new drill.
    check();
    // 40% Tab out, 20% click Generate, 40% leave the focus in the box.
    const int then = rng_.below(10);
    if (then < 4) {
        note(QStringLiteral("Tab out of 编辑框3"));
        QTest::keyClick(box, Qt::Key_Tab);
    } else if (then < 6) {
        clickButton(design(Ctl::Generate).name);
    }
}

void RandomDriver::moveFocus() {
    // Built once, on the first call.
    static const char* const targets[] = {
        design(Ctl::AnswerBox).name,       design(Ctl::CountBox).name,
        design(Ctl::Previous).name,        design(Ctl::Next).name,
        design(Ctl::HandIn).name,          design(Ctl::Generate).name,
        design(Ctl::WrongListToggle).name, design(Ctl::Answer).name};
    if (rng_.percent(40)) {
        // Tab goes from the focused control, or from the window when nothing has focus.
        QWidget* from = window_->focusWidget() != nullptr ? window_->focusWidget() : window_.get();
        const bool back = rng_.percent(30);
        note(back ? QStringLiteral("Shift+Tab") : QStringLiteral("Tab"));
        QTest::keyClick(from, back ? Qt::Key_Backtab : Qt::Key_Tab,
                        back ? Qt::ShiftModifier : Qt::NoModifier);
        return;
    }
    const char* name = targets[rng_.below(8)];
    note(QStringLiteral("focus to %1").arg(QString::fromUtf8(name)));
    control(name)->setFocus(Qt::MouseFocusReason);
}

void RandomDriver::openMenu() {
    QWidget* generate = control(design(Ctl::Generate).name);
    const QPoint at(generate->width() / 2, generate->height() / 2);
    if (rng_.percent(80)) {
        note(QStringLiteral("right press on 按钮4"));
        // A bare press is sent instead of a click, so the menu opens from the press alone.
        QMouseEvent press(QEvent::MouseButtonPress, at, generate->mapToGlobal(at), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(generate, &press);
    } else {
        note(QStringLiteral("context-menu key on 按钮4"));
        generate->setFocus(Qt::TabFocusReason);
        QContextMenuEvent key(QContextMenuEvent::Keyboard, at, generate->mapToGlobal(at));
        QApplication::sendEvent(generate, &key);
    }
    // QPointer because the ticks below can open modals that destroy or hide the menu.
    QPointer<QMenu> menu = &window_->settingsMenu();
    // The countdown goes on while the menu is up.
    for (int n = rng_.below(4); n > 0 && menu && menu->isVisible(); --n) tick(false);
    if (!menu || !menu->isVisible()) return;
    // The first menu action is taken to be the settings entry; value(0) yields null when the menu
    // has none.
    QAction* settings = menu->actions().value(0);
    // Weights: 45% left click, 15% right click, 15% Down then Return, 25% Escape.
    const int p = rng_.below(100);
    if (p < 45 && settings != nullptr) {
        note(QStringLiteral("click 设置"));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(settings).center());
    } else if (p < 60 && settings != nullptr) {
        note(QStringLiteral("right click 设置"));
        QTest::mouseClick(menu, Qt::RightButton, {}, menu->actionGeometry(settings).center());
    } else if (p < 75) {
        note(QStringLiteral("Down, Enter in the menu"));
        QTest::keyClick(menu, Qt::Key_Down);
        // Down may already have closed the menu, so it is tested again before Return.
        if (menu) QTest::keyClick(menu, Qt::Key_Return);
    } else {
        note(QStringLiteral("Escape in the menu"));
        QTest::keyClick(menu, Qt::Key_Escape);
    }
    // Leaves no menu open for the next main action.
    if (menu && menu->isVisible()) menu->hide();
}

void RandomDriver::tick(bool anyway) {
    ++figures_.ticks;
    // A forced tick calls the drill's countdown directly, even with the timer stopped; a plain
    // tick goes through the gate.
    if (anyway) {
        note(QStringLiteral("tick, timer running or not (%1 s left)")
                 .arg(window_->drill().session.remainingSeconds));
        countdownTick(window_->drill());
        return;
    }
    note(QStringLiteral("tick (%1 s left%2)")
             .arg(window_->drill().session.remainingSeconds)
             .arg(window_->countdownTimer().isActive() ? "" : ", timer stopped"));
    gate_->tick();
}

void RandomDriver::onModal(QWidget* modal) {
    // Guards against the modal being destroyed by its own actions or by nested modals.
    QPointer<QWidget> open(modal);
    ++depth_;
    figures_.deepestModal = std::max(figures_.deepestModal, depth_);
    activate(modal);
    note(QStringLiteral("%1 opens: %2").arg(modal->objectName(), messageText(modal)));
    check();
    // Beyond depth 3 no actions are taken, only closing, so time-outs inside time-outs cannot nest
    // without end.
    const int budget = depth_ > kDeepestActingModal ? 0 : rng_.below(kModalActions + 1);
    for (int i = 0; i < budget && open && open->isVisible(); ++i) {
        activate(open);
        modalAction(open);
        check();
    }
    // After 9 failed attempts (0 through 8) the run aborts; finishModal() switches to the close
    // box from attempt 4 on.
    for (int attempt = 0; open && open->isVisible(); ++attempt) {
        if (attempt > 8) fail(QStringLiteral("%1 does not close").arg(open->objectName()));
        activate(open);
        finishModal(open, attempt);
        check();
    }
    --depth_;
}

void RandomDriver::modalAction(QWidget* modal) {
    const int p = rng_.below(100);
    // 38% of modal actions are ticks, which can open a time-out modal on top of this one.
    if (p < 35) return tick(false);
    if (p < 38) return tick(true);
    if (isSettings(modal)) return settingsAction(modal);
    // Keys go to the focused child, or to the modal itself when none has focus.
    QWidget* target = modal->focusWidget() != nullptr ? modal->focusWidget() : modal;
    if (p < 70) {
        const QString text = randomText(rng_);
        note(QStringLiteral("type \"%1\" in %2").arg(text, modal->objectName()));
        typeInto(target, text);
    } else {
        note(QStringLiteral("Tab in %1").arg(modal->objectName()));
        QTest::keyClick(target, Qt::Key_Tab);
    }
}

void RandomDriver::finishModal(QWidget* modal, int attempt) {
    const QString name = modal->objectName();
    // From attempt 4 on p is 99, which always picks the close box.
    const int p = attempt > 3 ? 99 : rng_.below(100);
    if (p < 40) {
        // One of its buttons: 确定, 是 or 否.
        const QList<QPushButton*> buttons = modal->findChildren<QPushButton*>();
        QList<QPushButton*> shown;
        for (QPushButton* b : buttons) {
            if (b->isVisible()) shown << b;
        }
        // When no button is visible, control falls through to the Enter branch, since p is below
        // 55 as well.
        if (!shown.isEmpty()) {
            QPushButton* button = shown[rng_.below(static_cast<int>(shown.size()))];
            note(QStringLiteral("click %1 in %2").arg(button->text(), name));
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    if (p < 55) {
        note(QStringLiteral("Enter in %1").arg(name));
        QWidget* target = modal->focusWidget() != nullptr ? modal->focusWidget() : modal;
        QTest::keyClick(target, Qt::Key_Return);
        return;
    }
    // p from 55 to 79 presses Escape; 80 to 99 uses the close box.
    if (p < 80) {
        note(QStringLiteral("Escape in %1").arg(name));
        pressEscape(modal);
        return;
    }
    note(QStringLiteral("close box of %1").arg(name));
    modal->close();
}

void RandomDriver::settingsAction(QWidget* settings) {
    // Weights: 45% edit a box, 20% toggle a kind, 10% Tab, 17% click OK, 8% Enter.
    const int p = rng_.below(100);
    if (p < 45) {
        static const char* const boxes[] = {
            settings_design::kMinimum.name, settings_design::kMaximum.name,
            settings_design::kCount.name, settings_design::kSeconds.name};
        const char* name = boxes[rng_.below(4)];
        QWidget* widget = inside(settings, name);
        auto* combo = qobject_cast<QComboBox*>(widget);
        // A box that turns out to be a combo box gets an arrow key 40% of the time instead of
        // text.
        if (combo != nullptr && rng_.percent(40)) {
            const bool down = rng_.percent(60);
            note(QStringLiteral("%1 in 组合框1").arg(down ? "Down" : "Up"));
            QTest::keyClick(combo, down ? Qt::Key_Down : Qt::Key_Up);
            return;
        }
        QWidget* edit = combo != nullptr ? static_cast<QWidget*>(combo->lineEdit()) : widget;
        // The count box gets counts as if the drill were 10 long, combo boxes get second counts,
        // and the rest get operands.
        const QString text = std::strcmp(name, settings_design::kCount.name) == 0
                                 ? countText(rng_, 10)
                             : combo != nullptr ? secondsText(rng_)
                                                : operandText(rng_);
        QTest::mouseClick(edit, Qt::LeftButton);
        switch (rng_.below(4)) {
            case 0:
            case 1:
                note(QStringLiteral("retype %1 as \"%2\"").arg(QString::fromUtf8(name), text));
                QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(edit, Qt::Key_Backspace);
                typeInto(edit, text);
                break;
            case 2:
                note(QStringLiteral("paste \"%2\" over %1").arg(QString::fromUtf8(name), text));
                pasteInto(edit, text, true);
                break;
            default:
                note(QStringLiteral("input method gives \"%2\" to %1")
                         .arg(QString::fromUtf8(name), text));
                commitInto(edit, text);
                break;
        }
        return;
    }
    if (p < 65) {
        auto* box = static_cast<QCheckBox*>(
            inside(settings, rng_.percent(50) ? settings_design::kKindCheckBoxes[0].name
                                              : settings_design::kKindCheckBoxes[1].name));
        note(QStringLiteral("toggle %1").arg(box->objectName()));
        if (rng_.percent(50)) {
            // Clicked 6 pixels in from the left, at mid-height.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        } else {
            box->setFocus(Qt::TabFocusReason);
            QTest::keyClick(box, Qt::Key_Space);
        }
        return;
    }
    if (p < 75) {
        QWidget* from = settings->focusWidget() != nullptr ? settings->focusWidget() : settings;
        note(QStringLiteral("Tab in SettingsWindow"));
        QTest::keyClick(from, Qt::Key_Tab);
        return;
    }
    if (p < 92) {
        note(QStringLiteral("click 确定 in SettingsWindow"));
        QTest::mouseClick(inside(settings, settings_design::kOk.name), Qt::LeftButton);
        return;
    }
    QWidget* from = settings->focusWidget() != nullptr ? settings->focusWidget() : settings;
    note(QStringLiteral("Enter in SettingsWindow"));
    QTest::keyClick(from, Qt::Key_Return);
}

void RandomDriver::note(const QString& action) {
    // Every noted step counts as one action, so the figures and the target both count notes.
    ++figures_.actions;
    progress.store(figures_.actions);
    if (depth_ > 0) ++figures_.modalActions;
    const QString line =
        QStringLiteral("#%1%2 %3")
            .arg(figures_.actions)
            .arg(depth_ > 0 ? QStringLiteral(" [modal %1]").arg(depth_) : QString())
            .arg(action);
    if (trace_) {
        // The trace clock starts at the first traced line, so times are relative to it.
        if (!clock_.isValid()) clock_.start();
        std::fprintf(stderr, "%8lld ms %s\n", clock_.elapsed(), line.toUtf8().constData());
    }
    recent_.push_back(line);
    // Keeps only the latest 40 lines for fail().
    if (recent_.size() > kRecentActions) recent_.pop_front();
}

void RandomDriver::check() {
    // Called between windows too, when none exists.
    if (!window_) return;
    const Drill& drill = window_->drill();
    const DrillSession& s = drill.session;
    const int wrong = s.wrongRecords.length();
    // The wrong-answer list may change only when the grading count changes; for example, 0
    // gradings and 2 wrong records after 0 and 0 aborts.
    if (drill.gradings == lastGradings_ && wrong != lastWrongLength_) {
        fail(QStringLiteral("wrong records changed from %1 to %2 without a grading")
                 .arg(lastWrongLength_)
                 .arg(wrong));
    }
    lastGradings_ = drill.gradings;
    lastWrongLength_ = wrong;

    // Both buttons must always read one of their two captions.
    const QString answerCaption =
        static_cast<QPushButton*>(control(design(Ctl::Answer).name))->text();
    if (answerCaption != QStringLiteral("答题") && answerCaption != QStringLiteral("修改")) {
        fail(QStringLiteral("按钮6 reads \"%1\"").arg(answerCaption));
    }
    const QString listCaption =
        static_cast<QPushButton*>(control(design(Ctl::WrongListToggle).name))->text();
    const bool listOpen = listCaption == QStringLiteral("关闭错题");
    if (!listOpen && listCaption != QStringLiteral("列出错题")) {
        fail(QStringLiteral("按钮5 reads \"%1\"").arg(listCaption));
    }
    // The outer height is the window height plus the frame; 240 means the list is closed and 440
    // means it is open, and the caption must match.
    const int outer = window_->height() + kFrameHeight;
    if (outer != 240 && outer != 440) fail(QStringLiteral("window height %1").arg(outer));
    if (listOpen != (outer == 440)) {
        fail(QStringLiteral("按钮5 reads \"%1\" at height %2").arg(listCaption).arg(outer));
    }
    // A running countdown with hand-in disabled would be a drill that cannot be handed in.
    if (window_->countdownTimer().isActive() && !control(design(Ctl::HandIn).name)->isEnabled()) {
        fail(QStringLiteral("countdown runs while 按钮3 is disabled"));
    }
}

void RandomDriver::fail(const QString& why) {
    // Prints the seed and the action number, so the run can be repeated up to the failure,
    // followed by the recent actions.
    std::fprintf(stderr, "numbrio_driver: seed %llu, action %ld: %s\nlast actions:\n",
                 static_cast<unsigned long long>(seed_), figures_.actions,
                 why.toUtf8().constData());
    for (const QString& line : recent_) std::fprintf(stderr, "  %s\n", line.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}

}  // namespace numbrio::driver
