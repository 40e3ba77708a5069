// Every caption and figure fits its control: no glyph reaches past the area
// the control draws its text in. The toolkit lays text out in logical pixels
// but draws glyphs at the screen's scale, so this runs at every scale factor
// a laptop uses (ctest runs it with QT_SCALE_FACTOR 1.25, 1.5 and 2, and with
// QT_SCREEN_SCALE_FACTORS); the glyphs' ink is measured as drawn at that scale.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

#include "design/main_window.h"
#include "engine/generation.h"
#include "engine/navigation.h"
#include "engine/report.h"
#include "engine/review.h"
#include "rules/codepage.h"
#include "rules/numbers.h"
#include "rules/random.h"
#include "ui/main_window.h"
#include "ui/report_window.h"
#include "ui/settings_window.h"
#include "ui_test_support.h"

namespace numbrio {
namespace {

using testing::control;
using testing::reportWith;

// The ink of a line of text as drawn at the given device pixel ratio, in
// logical pixels from the pen's start on the baseline. Faint antialiasing at
// the glyphs' rims does not count.
QRectF inkOf(const QFont& font, const QString& text, qreal ratio) {
    const QFontMetricsF metrics(font);
    const qreal pad = 2 * metrics.height();
    const QSizeF size(metrics.horizontalAdvance(text) + 2 * pad, metrics.height() + 2 * pad);
    QImage image((size * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    const QPointF pen(pad, pad + metrics.ascent());
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(pen, text);
    }
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(line[x]) > 160) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    return QRectF(left / ratio, top / ratio, (right - left + 1) / ratio, (bottom - top + 1) / ratio)
        .translated(-pen);
}

// Where the toolkit puts a single line of text in a rectangle with the given
// alignment, as the ink of its glyphs.
QRectF placedInk(const QFont& font, const QString& text, const QRectF& area,
                 Qt::Alignment alignment, qreal ratio) {
    const QFontMetricsF metrics(font);
    const qreal advance = metrics.horizontalAdvance(text);
    qreal x = area.left();
    if (alignment & Qt::AlignHCenter) x += (area.width() - advance) / 2;
    if (alignment & Qt::AlignRight) x = area.right() - advance;
    qreal top = area.top();
    if (alignment & Qt::AlignVCenter) top += (area.height() - metrics.height()) / 2;
    if (alignment & Qt::AlignBottom) top = area.bottom() - metrics.height();
    return inkOf(font, text, ratio).translated(x, top + metrics.ascent());
}

struct Spot {
    QRectF area;  // where the control may draw its text, in its own coordinates
    Qt::Alignment alignment;
    QString text;
};

// The text a control shows and the area it is drawn in.
std::optional<Spot> spotOf(QWidget* widget) {
    QStyle* style = widget->style();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->wordWrap() || label->text().contains('\n')) return std::nullopt;
        return Spot{label->contentsRect(), label->alignment(), label->text()};
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents =
            style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return Spot{contents, Qt::AlignCenter, button->text()};
    }
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect contents = style->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        return Spot{contents, Qt::AlignLeft | Qt::AlignVCenter, box->text()};
    }
    if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        option.textAlignment = group->alignment();
        const QRect label =
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        return Spot{label, Qt::AlignLeft | Qt::AlignVCenter, group->title()};
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        if (edit->text().isEmpty()) return std::nullopt;
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->contentsRect();
        option.lineWidth = edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        QRect contents = style->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        contents = contents.marginsRemoved(edit->textMargins());
        contents.adjust(2, 1, -2, -1);  // the line edit's own inner margins
        return Spot{contents, Qt::AlignLeft | Qt::AlignVCenter, edit->text()};
    }
    return std::nullopt;
}

// The controls of a window whose text does not fit, described for a failure
// message.
QStringList misfitsIn(QWidget& window) {
    window.show();
    QApplication::processEvents();
    const qreal ratio = window.devicePixelRatioF();
    // One physical pixel of antialiasing slack.
    const qreal slack = 1.0 / ratio;
    QStringList misfits;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window)) continue;
        const std::optional<Spot> spot = spotOf(widget);
        if (!spot || spot->text.isEmpty()) continue;
        const QRectF ink =
            placedInk(widget->font(), spot->text, spot->area, spot->alignment, ratio);
        const QRectF room = spot->area.adjusted(-slack, -slack, slack, slack);
        if (room.contains(ink)) continue;
        const QString name = widget->objectName().isEmpty() ? widget->metaObject()->className()
                                                            : widget->objectName();
        const QString what = QStringLiteral("%1 \"%2\": ink %3,%4 %5x%6 in %7,%8 %9x%10")
                                 .arg(name, spot->text)
                                 .arg(ink.x(), 0, 'f', 1)
                                 .arg(ink.y(), 0, 'f', 1)
                                 .arg(ink.width(), 0, 'f', 1)
                                 .arg(ink.height(), 0, 'f', 1)
                                 .arg(spot->area.x(), 0, 'f', 1)
                                 .arg(spot->area.y(), 0, 'f', 1)
                                 .arg(spot->area.width(), 0, 'f', 1)
                                 .arg(spot->area.height(), 0, 'f', 1);
        misfits << what;
    }
    window.hide();
    return misfits;
}

void expectAllFit(const QStringList& misfits) {
    EXPECT_TRUE(misfits.isEmpty()) << misfits.join('\n').toStdString();
}

std::string scaleName() {
    return QStringLiteral("scale %1").arg(qApp->devicePixelRatio()).toStdString();
}

TEST(TextFit, SettingsWindow) {
    SCOPED_TRACE(scaleName());
    DrillSettings settings{-100, 1000, QuestionKinds::All, 25, 10};
    struct NoBoxes : MessageBoxes {
        int messageBox(const Text&, int, const Text&) override { return MessageResult::Ok; }
    } boxes;
    // Opened with the largest count a launcher may preset.
    SettingsWindow window(settings, boxes, nullptr, kMaxQuestionCount);
    expectAllFit(misfitsIn(window));
}

// The main window with each caption its controls take during a drill, the
// widest questions the default range gives, and the wrong-answer list open.
TEST(TextFit, MainWindow) {
    SCOPED_TRACE(scaleName());
    MainWindow window;
    Drill& drill = window.drill();
    drill.settings = {0, 10, QuestionKinds::All, 4, 10};
    window.setText(Ctl::CountBox, intToText(10));
    seedRandom(drill.random, 7);
    generateDrill(drill);
    window.setTimerPeriod(0);
    struct Caption {
        Ctl control;
        const char* text;
    };
    // The widest question number needs 217 pixels in the mapped 宋体 font
    // (its digits are wider than the original's), one more than the label has.
    const Caption captions[] = {
        {Ctl::Countdown, "剩余时间：400000秒"},
        {Ctl::CountBox, "100000"},
        {Ctl::Question, "10×10"},
        {Ctl::Question, "10÷10"},
        {Ctl::Answer, "修改"},
        {Ctl::WrongListToggle, "关闭错题"},
        {Ctl::QuestionNumber, "第99999题，共99999题"},
        {Ctl::QuestionNumber, "第100000题，共100000题"},
    };
    // Written as the drill writes them.
    for (const Caption& c : captions) {
        SCOPED_TRACE(c.text);
        window.setText(c.control, gbk(c.text));
        expectAllFit(misfitsIn(window));
    }
    window.setText(Ctl::QuestionNumber, gbk("第1题，共10题"));

    for (int i = 1; i <= 12; ++i) {
        drill.session.wrongRecords.append({gbk("10×10"), gbk("100"), gbk("-2147483648")});
    }
    control<QPushButton>(&window, design(Ctl::WrongListToggle).name)
        ->setText(QStringLiteral("列出错题"));
    toggleWrongList(drill);
    window.show();
    QApplication::processEvents();
    auto* list = control<QPlainTextEdit>(&window, design(Ctl::WrongList).name);
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << "a wrong answer runs off the side";
    EXPECT_GT(list->verticalScrollBar()->maximum(), 0) << "twelve answers need the scroll bar";
    expectAllFit(misfitsIn(window));
}

// The report's figures at their widest: a drill of 100000 questions, with a
// fractional average.
TEST(TextFit, ReportWindow) {
    SCOPED_TRACE(scaleName());
    ReportWindow wide(reportWith({"100000", "100000", "99999", "1", "399999", "4", "100"},
                                 "你才开始学习，不要气馁，加油！"));
    expectAllFit(misfitsIn(wide));

    ReportWindow usual(
        reportWith({"10", "9", "7", "3", "31", "3.4", "70"}, "你很不错，继续加油争取满分！"));
    expectAllFit(misfitsIn(usual));

    ReportContent nothing;
    nothing.nothingDone = true;
    nothing.verdict = gbk("本次练习没有做！！！");
    ReportWindow empty(nothing);
    expectAllFit(misfitsIn(empty));
}

}  // namespace
}  // namespace numbrio
