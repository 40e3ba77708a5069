#include "ui/report_window.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <map>
#include <optional>

#include "rules/codepage.h"
#include "ui/colours.h"
#include "ui/design_builder.h"
#include "ui/main_window.h"
#include "ui/report_window_design.h"
#include "ui_test_support.h"

namespace numbrio {
namespace {

using testing::control;
using testing::textColour;
using testing::whenModalOpens;

const char* const kFigures[] = {"标签2", "标签3", "标签4", "标签5", "标签6", "标签8", "标签9"};

// A report with a different text in every figure, so that a figure written
// into the wrong label shows.
ReportContent distinctReport() {
    ReportContent content;
    content.questionCount = "12";
    content.rightCount = "9";
    content.wrongCount = "3";
    content.secondsUsed = "41";
    content.score = "75";
    content.verdict = gbk("你才开始学习，不要气馁，加油！");
    content.average = "3.4";
    content.answeredCount = "11";
    return content;
}

QString labelText(const QWidget* window, const char* name) {
    const auto* label = control<QLabel>(window, name);
    return label ? label->text() : QString();
}

TEST(ReportWindow, ControlsSitWhereTheDesignPutsThem) {
    ReportWindow window(distinctReport());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("本次练习情况统计"));
    EXPECT_EQ(window.size(), QSize(374, 220));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_TRUE(window.isModal());
    EXPECT_FALSE(window.windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    for (const ControlDesign& row : report_design::kControls) {
        SCOPED_TRACE(row.name);
        if (row.kind != ControlKind::Label) continue;
        const auto* label = control<QLabel>(&window, row.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->geometry(), toQRect(row.place));
        // Design points at 96 dots per inch.
        EXPECT_EQ(label->font().family(), QString::fromUtf8(row.font.family));
        EXPECT_EQ(label->font().pixelSize(), qRound(row.font.points * 96 / 72.0));
        EXPECT_EQ(label->font().bold(), row.font.bold);
        // The design's family must reach one of the fonts it is mapped to.
        const QString resolved = QFontInfo(label->font()).family();
        EXPECT_TRUE(
            QFont::substitutes(label->font().family()).contains(resolved, Qt::CaseInsensitive))
            << resolved.toStdString();
        EXPECT_EQ(textColour(label), toQColor(*row.textColour));
        EXPECT_TRUE(label->isVisibleTo(&window));
    }
    const auto* ok = control<QPushButton>(&window, "按钮1");
    EXPECT_EQ(ok->geometry(), toQRect(report_design::kOk.place));
    EXPECT_EQ(ok->text(), QString::fromUtf8(report_design::kOk.caption));
    EXPECT_FALSE(ok->isDefault());
}

// Each figure lies over its blank in the sentence frame: where a figure's
// text is drawn, the frame itself draws nothing.
TEST(ReportWindow, FiguresLieOverTheBlanksOfTheSentenceFrame) {
    ReportWindow window(distinctReport());
    auto* frame = control<QLabel>(&window, "标签1");
    EXPECT_EQ(frame->text().split('\n'),
              QStringList({QStringLiteral("一共       道题，做了     道。"),
                           QStringLiteral("你做对     道，错了     道！"),
                           QStringLiteral("用时      秒，平均每题     秒。"), "",
                           QStringLiteral("最后得分是         分")}));
    for (const char* name : kFigures) {
        const QWidget* figure = control(&window, name);
        EXPECT_EQ(window.childAt(figure->geometry().center()), figure) << name << " lies below";
    }
    for (const char* name : kFigures) control(&window, name)->hide();
    const QImage drawn = frame->grab().toImage();
    const QRgb paper = drawn.pixel(0, 0);
    auto inkIn = [&drawn, paper](const QRect& area) {
        int inked = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) inked += drawn.pixel(x, y) != paper;
        }
        return inked;
    };
    ASSERT_GT(inkIn(drawn.rect()), 0) << "the frame draws its sentence";
    for (const char* name : kFigures) {
        SCOPED_TRACE(name);
        // The middle of the figure, where its digits go.
        const QRect figure = control(&window, name)->geometry();
        const QRect middle(figure.center() - QPoint(figure.width() / 4, figure.height() / 4),
                           QSize(figure.width() / 2, figure.height() / 2));
        const QRect onFrame = middle.translated(-frame->pos()).intersected(frame->rect());
        ASSERT_FALSE(onFrame.isEmpty());
        EXPECT_EQ(inkIn(onFrame), 0);
    }
}

// The widest text each figure gets within the accepted limits (up to 100000
// questions, up to 25 seconds each), and the widths a pupil meets on the way.
struct WideFigure {
    const char* name;
    const char* label;
    const char* text;
};

class ReportWidestFigures : public ::testing::TestWithParam<WideFigure> {};

// The pixels of an image that are drawn on, as a mask.
QImage inkOf(const QImage& image) {
    const QRgb paper = image.pixel(0, 0);
    QImage ink(image.size(), QImage::Format_Mono);
    ink.fill(0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != paper && qAlpha(image.pixel(x, y)) != 0) ink.setPixel(x, y, 1);
        }
    }
    return ink;
}

QRect boundsOf(const QImage& ink) {
    QRect bounds;
    for (int y = 0; y < ink.height(); ++y) {
        for (int x = 0; x < ink.width(); ++x) {
            if (ink.pixelIndex(x, y) != 0) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// A figure is shown in full, and between it and the frame's words there is
// at least one clear column of pixels on either side.
TEST_P(ReportWidestFigures, ShowInFullClearOfTheWords) {
    const WideFigure& c = GetParam();
    ReportContent content = distinctReport();
    std::map<std::string, Text*> figures = {
        {"标签2", &content.questionCount}, {"标签9", &content.answeredCount},
        {"标签3", &content.rightCount},    {"标签4", &content.wrongCount},
        {"标签5", &content.secondsUsed},   {"标签8", &content.average},
        {"标签6", &content.score}};
    *figures.at(c.label) = c.text;
    ReportWindow window(content);
    auto* figure = control<QLabel>(&window, c.label);
    auto* frame = control<QLabel>(&window, "标签1");
    ASSERT_EQ(figure->text(), QString::fromLatin1(c.text));

    // The text's own extent, in the font the label draws it in.
    const qreal advance = QFontMetricsF(figure->font()).horizontalAdvance(figure->text());
    EXPECT_LE(advance, figure->width()) << "cut off at the label's edges";
    const QImage figureInk = inkOf(figure->grab().toImage());
    const QRect drawn = boundsOf(figureInk);
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_GT(drawn.left(), 0) << "cut off at the left";
    EXPECT_LT(drawn.right(), figure->width() - 1) << "cut off at the right";

    // The frame's words, drawn without the figures over them.
    const QImage words = inkOf(frame->grab().toImage());
    const QRect onFrame = drawn.translated(figure->pos() - frame->pos()).adjusted(-1, 0, 1, 0);
    int touching = 0;
    for (int y = std::max(onFrame.top(), 0); y <= std::min(onFrame.bottom(), words.height() - 1);
         ++y) {
        for (int x = std::max(onFrame.left(), 0); x <= std::min(onFrame.right(), words.width() - 1);
             ++x) {
            touching += words.pixelIndex(x, y);
        }
    }
    EXPECT_EQ(touching, 0) << "the figure runs into the words; drawn at " << drawn.x() << " to "
                           << drawn.right() << " in " << figure->font().family().toStdString()
                           << " " << figure->font().pixelSize() << " px";
}

const WideFigure kWideFigures[] = {
    {"AllQuestions", "标签2", "100000"},
    {"AllAnswered", "标签9", "100000"},
    {"AllRight", "标签3", "100000"},
    {"AlmostAllWrong", "标签4", "99999"},
    {"AllWrong", "标签4", "100000"},
    {"SecondsOfFiftyAtTwentyFive", "标签5", "1252"},
    {"SecondsOfAllAtTwentyFive", "标签5", "2500000"},
    {"AverageWithATenth", "标签8", "1234.5"},
    {"AverageOfTwoAnswers", "标签8", "1249999.5"},
    {"FullScore", "标签6", "100"},
    {"ScoreWithATenth", "标签6", "66.7"},
};

INSTANTIATE_TEST_SUITE_P(Limits, ReportWidestFigures, ::testing::ValuesIn(kWideFigures),
                         [](const ::testing::TestParamInfo<WideFigure>& info) {
                             return info.param.name;
                         });

TEST(ReportWindow, EveryFigureGoesIntoItsOwnLabel) {
    ReportWindow window(distinctReport());
    EXPECT_EQ(labelText(&window, "标签2"), "12");
    EXPECT_EQ(labelText(&window, "标签3"), "9");
    EXPECT_EQ(labelText(&window, "标签4"), "3");
    EXPECT_EQ(labelText(&window, "标签5"), "41");
    EXPECT_EQ(labelText(&window, "标签6"), "75");
    EXPECT_EQ(labelText(&window, "标签8"), "3.4");
    EXPECT_EQ(labelText(&window, "标签9"), "11");
    EXPECT_EQ(labelText(&window, "标签7"), QStringLiteral("你才开始学习，不要气馁，加油！"));
}

TEST(ReportWindow, VerdictColourIsWrittenOnlyWhenTheReportGivesOne) {
    struct Case {
        const char* name;
        std::optional<Rgb> given;
        QColor shown;
    };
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
        EXPECT_EQ(textColour(control(&window, "标签7")), c.shown);
    }
}

TEST(ReportWindow, NothingDoneShowsOnlyTheVerdictAndOk) {
    ReportContent content;
    content.nothingDone = true;
    content.verdict = gbk("本次练习没有做！！！");
    ReportWindow window(content);
    QStringList shown;
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        if (child->isVisibleTo(&window)) shown << child->objectName();
    }
    shown.sort();
    EXPECT_EQ(shown, QStringList({QStringLiteral("按钮1"), QStringLiteral("标签7")}));
    const auto* verdict = control<QLabel>(&window, "标签7");
    EXPECT_EQ(verdict->text(), QStringLiteral("本次练习没有做！！！"));
    EXPECT_EQ(verdict->geometry(), toQRect(report_design::kVerdict.place));
    EXPECT_EQ(textColour(verdict), toQColor(kRed));
}

TEST(ReportWindow, EveryWayOfClosingEndsTheReport) {
    struct Case {
        const char* name;
        std::function<void(QWidget*)> close;
    };
    const Case cases[] = {
        {"OK", [](QWidget* w) { QTest::mouseClick(control(w, "按钮1"), Qt::LeftButton); }},
        {"Escape", [](QWidget* w) { QTest::keyClick(w->focusWidget(), Qt::Key_Escape); }},
        {"close box", [](QWidget* w) { w->close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportWindow window(distinctReport());
        bool stillOpen = false;
        whenModalOpens([&](QWidget* modal) {
            EXPECT_EQ(modal, &window);
            EXPECT_TRUE(testing::openedCentred(*modal));
            // Enter clicks nothing, not even the focused OK button.
            ASSERT_EQ(modal->focusWidget(), control(modal, "按钮1"));
            QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
            QTest::keyClick(modal->focusWidget(), Qt::Key_Enter);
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
    whenModalOpens([&](QWidget* report) {
        shownFirst = visibleLabels(report);
        testing::clickButton(report, QStringLiteral("确定"));
    });
    w.openReport(nothing);
    whenModalOpens([&](QWidget* report) {
        shownThen = visibleLabels(report);
        verdictThen = textColour(control(report, "标签7"));
        testing::clickButton(report, QStringLiteral("确定"));
    });
    w.openReport(distinctReport());
    EXPECT_EQ(shownFirst, QStringList({QStringLiteral("标签7")}));
    EXPECT_EQ(shownThen.size(), 9);
    EXPECT_EQ(verdictThen, QColor(255, 0, 0));
}

}  // namespace
}  // namespace numbrio
