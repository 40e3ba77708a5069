#include "ui/window_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "ui/fonts.h"

namespace numbrio {

namespace {

// Some window managers maximise a window whatever its size hints say (weston's
// for X windows, and the toolkit's own title bar on Wayland offers it); the
// window then takes back its designed size.
class DesignedSizeKeeper : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::WindowStateChange) return false;
        auto* window = static_cast<QWidget*>(watched);
        static constexpr Qt::WindowStates stretched = Qt::WindowMaximized | Qt::WindowFullScreen;
        if (window->windowState() & stretched) {
            // Not while the state is still being changed.
            QTimer::singleShot(0, window, [window] {
                window->setWindowState(window->windowState() & ~stretched);
            });
        }
        return false;
    }
};

}  // namespace

void makeFixedWindow(QWidget& window, int outerWidth, int outerHeight) {
    window.installEventFilter(new DesignedSizeKeeper(&window));
    window.setWindowFlags((window.windowFlags() & Qt::WindowType_Mask) | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);
    window.setFixedSize(outerWidth - kFrameWidth, outerHeight - kFrameHeight);
    useDesignLook(window);
}

void useDesignLook(QWidget& window) {
    window.setPalette(designPalette());
    window.setFont(designFont(kInterfaceFont));
}

void setOuterHeight(QWidget& window, int outerHeight) {
    // What the window manager's frame adds to the client area, if any.
    const int frame = window.frameGeometry().height() - window.height();
    window.setFixedHeight(outerHeight - kFrameHeight);
    // A window that grows past the bottom of the screen's available area
    // moves up, so that its lower end (the wrong-answer list and its scroll
    // bar) can be reached; never above the area's top.
    const QScreen* screen = window.screen();
    if (!window.isVisible() || screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QPoint corner = window.frameGeometry().topLeft();
    const int bottom = corner.y() + frame + window.height();
    if (bottom <= area.bottom() + 1) return;
    window.move(corner.x(), std::max(area.top(), corner.y() - (bottom - area.bottom() - 1)));
}

void centreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const int outerWidth = window.width() + kFrameWidth;
    const int outerHeight = window.height() + kFrameHeight;
    window.move(area.x() + (area.width() - outerWidth) / 2,
                area.y() + (area.height() - outerHeight) / 2);
}

const QPalette& designPalette() {
    // Built from the dialog colour alone, every role is set, so nothing of
    // the desktop's palette shows through; the toolkit derives black text
    // and white boxes from a light ground.
    static const QPalette palette(QColor(240, 240, 240));
    return palette;
}

}  // namespace numbrio
