// The report's figures over the blanks of its sentence frame, as the display
// draws them: each figure lies over its own blank and, at its widest, shows
// in full clear of the frame's words.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "design/report_window.h"
#include "ui/report_window.h"
#include "ui_test_support.h"

namespace numbrio {
namespace {

using testing::control;
using testing::distinctReport;

// The names of the figures' labels.
std::vector<const char*> figureNames() {
    std::vector<const char*> names;
    for (const report_design::Figure& figure : report_design::kFigures) {
        names.push_back(figure.label.name);
    }
    return names;
}

// Each figure lies over its blank in the sentence frame: where a figure's
// text is drawn, the frame itself draws nothing.
TEST(ReportWindow, FiguresLieOverTheBlanksOfTheSentenceFrame) {
    ReportWindow window(distinctReport());
    auto* frame = control<QLabel>(&window, report_design::kFrame.name);
    EXPECT_EQ(frame->text().split('\n'),
              QStringList({QStringLiteral("一共       道题，做了     道。"),
                           QStringLiteral("你做对     道，错了     道！"),
                           QStringLiteral("用时      秒，平均每题     秒。"), "",
                           QStringLiteral("最后得分是         分")}));
    for (const char* name : figureNames()) {
        const QWidget* figure = control(&window, name);
        EXPECT_EQ(window.childAt(figure->geometry().center()), figure) << name << " lies below";
    }
    for (const char* name : figureNames()) control(&window, name)->hide();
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
    for (const char* name : figureNames()) {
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

void PrintTo(const WideFigure& c, std::ostream* os) { *os << c.name; }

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
        {report_design::kQuestions.name, &content.questionCount},
        {report_design::kAnswered.name, &content.answeredCount},
        {report_design::kRight.name, &content.rightCount},
        {report_design::kWrong.name, &content.wrongCount},
        {report_design::kSeconds.name, &content.secondsUsed},
        {report_design::kAverage.name, &content.average},
        {report_design::kScore.name, &content.score}};
    *figures.at(c.label) = c.text;
    ReportWindow window(content);
    auto* figure = control<QLabel>(&window, c.label);
    auto* frame = control<QLabel>(&window, report_design::kFrame.name);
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
    {"AllQuestions", report_design::kQuestions.name, "100000"},
    {"AllAnswered", report_design::kAnswered.name, "100000"},
    {"AllRight", report_design::kRight.name, "100000"},
    {"AlmostAllWrong", report_design::kWrong.name, "99999"},
    {"AllWrong", report_design::kWrong.name, "100000"},
    {"SecondsOfFiftyAtTwentyFive", report_design::kSeconds.name, "1252"},
    {"SecondsOfAllAtTwentyFive", report_design::kSeconds.name, "2500000"},
    {"AverageWithATenth", report_design::kAverage.name, "1234.5"},
    {"AverageOfTwoAnswers", report_design::kAverage.name, "1249999.5"},
    {"FullScore", report_design::kScore.name, "100"},
    {"ScoreWithATenth", report_design::kScore.name, "66.7"},
};

INSTANTIATE_TEST_SUITE_P(Limits, ReportWidestFigures, ::testing::ValuesIn(kWideFigures),
                         [](const ::testing::TestParamInfo<WideFigure>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace numbrio
