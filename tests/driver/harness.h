#pragma once
// Driving the real windows from a test: ticks that come only when asked for,
// a hook into every modal window's own event loop, and input as a pupil
// gives it.
#include <QObject>
#include <QString>
#include <deque>
#include <functional>

class QPushButton;
class QTimer;
class QWidget;

namespace numbrio::driver {

// Holds the countdown timer's own events back, so that every tick is one the
// caller delivers: a run depends on its seed alone, never on the clock.
class TickGate : public QObject {
  public:
    explicit TickGate(QTimer& timer);
    ~TickGate() override;

    // One period of the timer, delivered the way the timer delivers it;
    // nothing when the timer is stopped. Says whether a tick was delivered.
    bool tick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QTimer& timer_;
    bool delivering_ = false;
};

// Hands every modal window, once it is open, to a handler that runs inside
// the window's own event loop, so the handler can act in it and close it. A
// window takes its handler when its loop first runs: one that has closed by
// then takes none.
class ModalHook : public QObject {
  public:
    using Handler = std::function<void(QWidget*)>;

    // `otherwise` takes every modal window that no queued handler waits for;
    // without one, such a window is left alone (a test may show a modal
    // window without its loop, to look at it).
    explicit ModalHook(Handler otherwise = {});
    ~ModalHook() override;

    // A handler for the next modal window; queued handlers take the windows
    // in the order they open.
    void then(Handler handler);
    bool allTaken() const { return queue_.empty(); }
    // Forgets the queued handlers, so that what they captured cannot answer a
    // later test's window; says how many there were.
    int dropUnused();
    int opened() const { return opened_; }

    // While set, every modal window that opens, and every one left on top
    // when the window over it closes, goes to `refuse`; queued handlers wait.
    // An empty handler stops the refusing.
    void refuseAll(Handler refuse) { refuse_ = std::move(refuse); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void answer(QWidget* window);

    Handler otherwise_;
    Handler refuse_;
    std::deque<Handler> queue_;
    int opened_ = 0;
};

// The push button with the given caption, or nullptr.
QPushButton* buttonWithText(const QWidget* window, const QString& caption);

// The text a message box shows; empty for any other window.
QString messageText(const QWidget* window);

// Key presses that carry the text, one per character, as typing gives them.
void typeInto(QWidget* widget, const QString& text);

// Puts the text on the clipboard and pastes it with Ctrl+V, over everything
// in the box when `overAll`.
void pasteInto(QWidget* edit, const QString& text, bool overAll);

// An input method's commit, as a Chinese input method gives a finished word.
void commitInto(QWidget* edit, const QString& text);

// Escape to the window's focused control, as the keyboard sends it.
void pressEscape(QWidget* window);

// Makes the window the active one, as a click on it would.
void activate(QWidget* window);

}  // namespace numbrio::driver
