#include "ui/window_frame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace numbrio {

void makeFixedWindow(QWidget& window, int outerWidth, int outerHeight) {
    window.setWindowFlags((window.windowFlags() & Qt::WindowType_Mask) | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);
    window.setFixedSize(outerWidth - kFrameWidth, outerHeight - kFrameHeight);
}

void setOuterHeight(QWidget& window, int outerHeight) {
    window.setFixedHeight(outerHeight - kFrameHeight);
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

void stayAbove(QWidget& window, const QWidget* opener) {
    // A window not yet shown (the main window during start-up) has nothing
    // to stay above.
    if (opener == nullptr || !opener->isVisible()) return;
    window.winId();  // gives the window its native handle now
    window.windowHandle()->setTransientParent(opener->window()->windowHandle());
}

}  // namespace numbrio
