/*
 * Drives real windows without the clock deciding anything. TickGate filters the countdown timer
 * and swallows every timer event except the one its tick() sends. ModalHook filters the whole
 * application for programmatic Show and Hide of modal windows and posts each shown window to a
 * handler, so the handler runs inside that window's loop. A window goes to refuseAll's handler
 * first, then to the then() queue in order, then to the fallback. The free functions synthesize
 * clicks, keys, pastes and input-method commits.
 */
#include "harness.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

namespace numbrio::driver {

TickGate::TickGate(QTimer& timer) : timer_(timer) { timer_.installEventFilter(this); }

TickGate::~TickGate() { timer_.removeEventFilter(this); }

bool TickGate::tick() {
    if (!timer_.isActive()) return false;
    // The event carries the timer's own id, so QTimer takes it as its own period and emits timeout
    // before sendEvent returns.
    QTimerEvent event(timer_.timerId());
    delivering_ = true;
    QCoreApplication::sendEvent(&timer_, &event);
    delivering_ = false;
    return true;
}

bool TickGate::eventFilter(QObject* watched, QEvent* event) {
    // A tick may open a modal window whose loop runs further ticks, so only
    // the outermost delivery opens the gate, and only for itself.
    if (watched == &timer_ && event->type() == QEvent::Timer) {
        // Returning true keeps the event from QTimer; the flag is cleared on the first pass, so a
        // real timer event inside the same delivery is swallowed.
        if (!delivering_) return true;
        delivering_ = false;
    }
    return false;
}

ModalHook::ModalHook(Handler otherwise) : otherwise_(std::move(otherwise)) {
    qApp->installEventFilter(this);
}

ModalHook::~ModalHook() {
    // A hook owned by the application goes after it.
    if (qApp != nullptr) qApp->removeEventFilter(this);
}

void ModalHook::then(Handler handler) { queue_.push_back(std::move(handler)); }

int ModalHook::dropUnused() {
    const int unused = static_cast<int>(queue_.size());
    queue_.clear();
    return unused;
}

void ModalHook::answer(QWidget* window) {
    if (refuse_) return refuse_(window);
    if (!queue_.empty()) {
        // Popped before the call: a handler whose action opens another modal window is still
        // running when that window is answered, and that window must take the next entry.
        const Handler handler = std::move(queue_.front());
        queue_.pop_front();
        return handler(window);
    }
    if (otherwise_) otherwise_(window);
}

bool ModalHook::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // A window shown again by the window system (restored from an icon) has
    // not opened again.
    if ((type != QEvent::Show && type != QEvent::Hide) || event->spontaneous()) return false;
    if (!watched->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(watched);
    // Only top-level modal widgets count; the filter never consumes an event itself.
    if (!window->isWindow() || !window->isModal()) return false;
    if (type == QEvent::Show) {
        ++opened_;
        // Posted, so that it runs in the window's own loop, once the window
        // is up.
        QPointer<QWidget> guard(window);
        QMetaObject::invokeMethod(
            this,
            [this, guard] {
                // The guard drops the call when the window was deleted, and isVisible drops it
                // when the window closed, before the loop ran.
                if (guard && guard->isVisible()) answer(guard);
            },
            Qt::QueuedConnection);
    } else if (refuse_) {
        // The window left on top, once this one has gone.
        QMetaObject::invokeMethod(
            this,
            [this] {
                QWidget* top = QApplication::activeModalWidget();
                if (refuse_ && top != nullptr && top->isVisible()) refuse_(top);
            },
            Qt::QueuedConnection);
    }
    return false;
}

QPushButton* buttonWithText(const QWidget* window, const QString& caption) {
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text() == caption) return button;
    }
    return nullptr;
}

QString messageText(const QWidget* window) {
    const auto* box = qobject_cast<const QMessageBox*>(window);
    return box != nullptr ? box->text() : QString();
}

namespace {

int keyFor(char32_t c) {
    // Letters of either case share one key code; the event's text keeps the case.
    if (c >= U'0' && c <= U'9') return Qt::Key_0 + static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'z') return Qt::Key_A + static_cast<int>(c - U'a');
    if (c >= U'A' && c <= U'Z') return Qt::Key_A + static_cast<int>(c - U'A');
    if (c == U'-') return Qt::Key_Minus;
    if (c == U' ') return Qt::Key_Space;
    return 0;  // a character no key of its own produces
}

}  // namespace

void typeInto(QWidget* widget, const QString& text) {
    QPointer<QWidget> guard(widget);
    // UCS-4, so a character beyond the BMP goes as one event carrying both UTF-16 units, not as
    // two halves.
    for (const char32_t c : text.toUcs4()) {
        if (!guard) return;
        const QString one = QString::fromUcs4(&c, 1);
        QKeyEvent press(QEvent::KeyPress, keyFor(c), Qt::NoModifier, one);
        QApplication::sendEvent(guard, &press);
        // A key may close and delete the widget, so the guard is checked again before the release.
        if (!guard) return;
        QKeyEvent release(QEvent::KeyRelease, keyFor(c), Qt::NoModifier, one);
        QApplication::sendEvent(guard, &release);
    }
}

void pasteInto(QWidget* edit, const QString& text, bool overAll) {
    QGuiApplication::clipboard()->setText(text);
    // Ctrl+A selects everything so that the paste replaces it; the clipboard keeps the text
    // afterwards.
    if (overAll) QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

void commitInto(QWidget* edit, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(edit, &event);
}

void pressEscape(QWidget* window) {
    QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
    QTest::keyClick(target, Qt::Key_Escape);
}

void activate(QWidget* window) {
    if (QApplication::activeWindow() == window) return;
    window->activateWindow();
    // Lets the change of active window take effect before the caller goes on.
    QCoreApplication::processEvents();
}

}  // namespace numbrio::driver
