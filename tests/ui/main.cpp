#include <gtest/gtest.h>

#include <QApplication>

#include "ui/fonts.h"

namespace {

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform says at every window what it cannot do (raise,
// grab the keyboard, size hints); that is no news to a test.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) {
        return;
    }
    defaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    defaultHandler = qInstallMessageHandler(quietHandler);
    // Offscreen unless told otherwise, also when CTest lists the tests
    // (it does not pass the tests' environment to the listing).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    numbrio::installFonts();
    return RUN_ALL_TESTS();
}
