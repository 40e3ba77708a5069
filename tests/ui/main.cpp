#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

#include "ui/fonts.h"
#include "ui_test_support.h"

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

// An answer left waiting by a test would answer the next test's window.
class UnusedModalAnswers : public ::testing::EmptyTestEventListener {
  public:
    int found = 0;

  private:
    void OnTestEnd(const ::testing::TestInfo& test) override {
        if (const int dropped = numbrio::testing::dropUnusedModalAnswers()) {
            std::fprintf(stderr, "%s.%s left %d modal answer(s) unused\n", test.test_suite_name(),
                         test.name(), dropped);
            found += dropped;
        }
    }
};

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
    // A desktop theme (qt6ct) hands the program its font and palette once
    // events run, after the program has set its own, as in the program.
    QApplication::processEvents();
    auto* unused = new UnusedModalAnswers;  // owned by the listener list
    ::testing::UnitTest::GetInstance()->listeners().Append(unused);
    const int failed = RUN_ALL_TESTS();
    return failed != 0 || unused->found != 0 ? 1 : 0;
}
