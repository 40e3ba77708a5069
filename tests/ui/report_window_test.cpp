/*
 * Tests the report dialog built from a ReportContent: each figure lands in its own label, the
 * verdict colour falls back to the design's red unless the content gives one, and a nothing-done
 * report hides everything but the verdict and OK. The closing tests run the dialog modally through
 * whenModalOpens, whose callback acts on the window while exec() blocks. The last test opens two
 * reports in a row from MainWindow::openReport to show that state set by one opening does not
 * carry into the next.
 */
#include "ui/report_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <optional>

#include "design/report_window.h"
#include "rules/codepage.h"
#include "ui/colours.h"
#include "ui/design_builder.h"
#include "ui/main_window.h"
#include "ui_test_support.h"

namespace numbrio {
namespace {

using testing::control;
using testing::distinctReport;
using testing::textColour;
using testing::whenModalOpens;

// Returns an empty string when no QLabel of that name exists, so a missing label fails the
// comparison instead of dereferencing null.
QString labelText(const QWidget* window, const char* name) {
    const auto* label = control<QLabel>(window, name);
    return label ? label->text() : QString();
}

TEST(ReportWindow, EveryFigureGoesIntoItsOwnLabel) {
    ReportWindow window(distinctReport());
    EXPECT_EQ(labelText(&window, report_design::kQuestions.name), "12");
    EXPECT_EQ(labelText(&window, report_design::kRight.name), "9");
    EXPECT_EQ(labelText(&window, report_design::kWrong.name), "3");
    EXPECT_EQ(labelText(&window, report_design::kSeconds.name), "41");
    EXPECT_EQ(labelText(&window, report_design::kScore.name), "75");
    EXPECT_EQ(labelText(&window, report_design::kAverage.name), "3.4");
    EXPECT_EQ(labelText(&window, report_design::kAnswered.name), "11");
    EXPECT_EQ(labelText(&window, report_design::kVerdict.name),
              QStringLiteral("你才开始学习，不要气馁，加油！"));
}

TEST(ReportWindow, VerdictColourIsWrittenOnlyWhenTheReportGivesOne) {
    struct Case {
        const char* name;
        std::optional<Rgb> given;
        QColor shown;
    };
    // With no colour given, the label keeps its design colour, pure red.
    const Case cases[] = {
        {"design red", std::nullopt, QColor(255, 0, 0)},
        {"blue", Rgb{0, 0, 255}, QColor(0, 0, 255)},
        {"dark red", Rgb{128, 0, 0}, QColor(128, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportContent content = distinctReport();
        content.verdictColour = c.given;
        ReportWindow window(content);
        EXPECT_EQ(textColour(control(&window, report_design::kVerdict.name)), c.shown);
    }
}

TEST(ReportWindow, NothingDoneShowsOnlyTheVerdictAndOk) {
    ReportContent content;
    content.nothingDone = true;
    content.verdict = gbk("本次练习没有做！！！");
    ReportWindow window(content);
    QStringList shown;
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        // isVisibleTo judges visibility against the unshown window, so hidden children are left
        // out even though nothing is on screen.
        if (child->isVisibleTo(&window)) shown << child->objectName();
    }
    // Sorting makes the comparison independent of the order findChildren returns.
    shown.sort();
    EXPECT_EQ(shown, QStringList({QString::fromUtf8(report_design::kOk.name),
                                  QString::fromUtf8(report_design::kVerdict.name)}));
    const auto* verdict = control<QLabel>(&window, report_design::kVerdict.name);
    EXPECT_EQ(verdict->text(), QStringLiteral("本次练习没有做！！！"));
    // The verdict stays at its design place; it is not moved to fill the space the hidden labels
    // leave.
    EXPECT_EQ(verdict->geometry(), toQRect(report_design::kVerdict.place));
    EXPECT_EQ(textColour(verdict), toQColor(kRed));
}

TEST(ReportWindow, EveryWayOfClosingEndsTheReport) {
    struct Case {
        const char* name;
        std::function<void(QWidget*)> close;
    };
    const Case cases[] = {
        {"OK",
         [](QWidget* w) {
             QTest::mouseClick(control(w, report_design::kOk.name), Qt::LeftButton);
         }},
        {"Escape", [](QWidget* w) { QTest::keyClick(w->focusWidget(), Qt::Key_Escape); }},
        {"close box", [](QWidget* w) { w->close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportWindow window(distinctReport());
        bool stillOpen = false;
        // The callback runs once the modal loop has started, so it sees the window open; exec()
        // returns only after c.close has shut it.
        whenModalOpens([&](QWidget* modal) {
            EXPECT_EQ(modal, &window);
            EXPECT_TRUE(testing::openedCentred(*modal));
            // Enter clicks nothing, not even the focused OK button.
            ASSERT_EQ(modal->focusWidget(), control(modal, report_design::kOk.name));
            QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
            QTest::keyClick(modal->focusWidget(), Qt::Key_Enter);
            // Recorded after Return and Enter but before the real close, so a key that closed the
            // dialog would leave this false.
            stillOpen = modal->isVisible();
            c.close(modal);
        });
        window.exec();
        EXPECT_TRUE(stillOpen);
        EXPECT_FALSE(window.isVisible());
    }
}

// A report after one with nothing done shows its figures again: the window
// is built anew from its design at every opening.
TEST(ReportWindow, EveryOpeningStartsFromTheDesign) {
    MainWindow w;
    ReportContent nothing;
    nothing.nothingDone = true;
    nothing.verdictColour = Rgb{0, 0, 255};
    QStringList shownFirst, shownThen;
    QColor verdictThen;
    auto visibleLabels = [](QWidget* report) {
        QStringList shown;
        for (const QLabel* label : report->findChildren<QLabel*>()) {
            if (label->isVisible()) shown << label->objectName();
        }
        shown.sort();
        return shown;
    };
    // The first report has nothing done and a blue verdict, so it shows the verdict label alone.
    whenModalOpens([&](QWidget* report) {
        shownFirst = visibleLabels(report);
        testing::clickButton(report, QStringLiteral("确定"));
    });
    w.openReport(nothing);
    whenModalOpens([&](QWidget* report) {
        shownThen = visibleLabels(report);
        verdictThen = textColour(control(report, report_design::kVerdict.name));
        testing::clickButton(report, QStringLiteral("确定"));
    });
    w.openReport(distinctReport());
    EXPECT_EQ(shownFirst, QStringList({QString::fromUtf8(report_design::kVerdict.name)}));
    // After the nothing-done report, the second opening shows its nine labels again rather than
    // the one left visible before.
    EXPECT_EQ(shownThen.size(), 9);
    // The blue set for the first report does not persist; the verdict is back to the design's red.
    EXPECT_EQ(verdictThen, QColor(255, 0, 0));
}

}  // namespace
}  // namespace numbrio
