#include <gtest/gtest.h>

#include <QApplication>

#include "ui/fonts.h"

namespace {

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform says at every window what it cannot do, and the
// font database which fonts lack OpenType tables for a script: no news.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg &&
        (message.startsWith(QLatin1String("This plugin does not support")) ||
         message.startsWith(QLatin1String("OpenType support missing")))) {
        return;
    }
    defaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultHandler = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    numbrio::installFonts();
    return RUN_ALL_TESTS();
}
