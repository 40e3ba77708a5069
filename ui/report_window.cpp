#include "ui/report_window.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/text_bridge.h"
#include "ui/window_frame.h"

namespace numbrio {
namespace {

// The frame's text: each blank is a run of spaces that a number label covers.
constexpr const char* kSentenceFrame =
    "一共       道题，做了     道。\n"
    "你做对     道，错了     道！\n"
    "用时      秒，平均每题     秒。\n"
    "\n"
    "最后得分是         分";

// The sentence frame lays its text out on a character grid: a Chinese
// character is one em wide, any other character half an em, every line one
// em high, each line centred. Those are the proportions the number labels'
// places were drawn for, so the blanks stay under them whatever CJK font
// renders the characters and however tall its natural line height is.
class SentenceFrame : public QLabel {
  public:
    using QLabel::QLabel;

    // The run of blank cells under a point, in the frame's coordinates;
    // empty where no blank lies.
    QRectF blankAt(QPointF point) const {
        QRectF run, found;
        forEachCell([&](const QRectF& cell, QChar c) {
            if (c == QLatin1Char(' ')) {
                run = run.united(cell);
                return true;
            }
            if (run.contains(point)) {
                found = run;
                return false;
            }
            run = QRectF();
            return true;
        });
        return found;
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        forEachCell([&](const QRectF& cell, QChar c) {
            painter.drawText(cell, Qt::AlignCenter, QString(c));
            return true;
        });
    }

  private:
    // Visits every character's cell, line by line, until `visit` says stop;
    // a line's end counts as a character that is not blank.
    template <class Visit>
    void forEachCell(Visit visit) const {
        const qreal em = font().pixelSize();
        const QStringList lines = text().split(QLatin1Char('\n'));
        for (qsizetype row = 0; row < lines.size(); ++row) {
            const QString& line = lines[row];
            qreal width = 0;
            for (const QChar c : line) width += cellWidth(c, em);
            qreal x = (this->width() - width) / 2;
            for (const QChar c : line) {
                const QRectF cell(x, static_cast<qreal>(row) * em, cellWidth(c, em), em);
                if (!visit(cell, c)) return;
                x += cell.width();
            }
            if (!visit(QRectF(x, static_cast<qreal>(row) * em, 0, em), QChar(QLatin1Char('\n')))) {
                return;
            }
        }
    }
    static qreal cellWidth(QChar c, qreal em) { return c.unicode() < 0x80 ? em / 2 : em; }
};

QLabel* makeFigure(QWidget* parent, const char* name, QRect place, const QFont& font, Rgb colour) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setGeometry(place);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    // Transparent: what lies under a figure is only its blank, and the
    // rectangles reach a little into the neighbouring characters, which an
    // opaque background would cut off.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toQColor(colour));
    label->setPalette(palette);
    return label;
}

// A figure is centred in its label, and the label reaches a little past its
// blank on one side or the other. A figure too wide for the room its blank
// leaves there is drawn in the narrow face, and smaller if need be, so that
// it shows in full and never runs into the frame's words.
void fitIntoBlank(QLabel* figure, const SentenceFrame& frame) {
    const QRectF place = figure->geometry();
    const QRectF blank = frame.blankAt(frame.mapFrom(figure->parentWidget(), place.center()))
                             .translated(frame.pos());
    if (blank.isEmpty()) return;
    const qreal centre = place.center().x();
    const qreal room = 2 * std::min(centre - std::max(blank.left(), place.left()),
                                    std::min(blank.right(), place.right()) - centre);
    QFont font = figure->font();
    auto fits = [&] { return QFontMetricsF(font).horizontalAdvance(figure->text()) <= room; };
    if (fits()) return;
    font.setFamily(QStringLiteral("Arial Narrow"));
    while (!fits() && font.pixelSize() > 1) font.setPixelSize(font.pixelSize() - 1);
    figure->setFont(font);
}

}  // namespace

ReportWindow::ReportWindow(const ReportContent& content, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ReportWindow"));
    setWindowTitle(QStringLiteral("本次练习情况统计"));
    setModal(true);
    makeFixedWindow(*this, 380, 250);

    auto* frame = new SentenceFrame(QString::fromUtf8(kSentenceFrame), this);
    frame->setObjectName(QStringLiteral("标签1"));
    frame->setGeometry(8, 13, 360, 120);
    frame->setFont(designFont("宋体", 16, true));
    paintBlack(frame);

    const QFont arial = designFont("Arial", 16);
    QLabel* questions = makeFigure(this, "标签2", {74, 10, 70, 24}, arial, kBlue);
    QLabel* answered = makeFigure(this, "标签9", {258, 10, 56, 24}, arial, kBlue);
    QLabel* right = makeFigure(this, "标签3", {102, 34, 56, 20}, arial, kGreen);
    QLabel* wrong = makeFigure(this, "标签4", {248, 37, 56, 16}, arial, kRed);
    QLabel* seconds = makeFigure(this, "标签5", {56, 59, 56, 16}, arial, kLightBlue);
    QLabel* average = makeFigure(this, "标签8", {260, 58, 56, 16}, arial, kLightBlue);
    QLabel* score =
        makeFigure(this, "标签6", {184, 86, 104, 40}, designFont("Arial Black", 26, true), kRed);
    QLabel* verdict = makeFigure(this, "标签7", {8, 136, 360, 32}, designFont("黑体", 16), kRed);

    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("按钮1"));
    ok->setGeometry(144, 177, 80, 32);
    ok->setAutoDefault(false);
    ok->setDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();

    verdict->setText(toQString(content.verdict));
    if (content.verdictColour) {
        QPalette palette = verdict->palette();
        palette.setColor(QPalette::WindowText, toQColor(*content.verdictColour));
        verdict->setPalette(palette);
    }
    if (content.nothingDone) {
        for (QLabel* hidden : std::initializer_list<QLabel*>{frame, questions, right, wrong,
                                                             seconds, score, average, answered}) {
            hidden->hide();
        }
    } else {
        questions->setText(toQString(content.questionCount));
        right->setText(toQString(content.rightCount));
        wrong->setText(toQString(content.wrongCount));
        seconds->setText(toQString(content.secondsUsed));
        score->setText(toQString(content.score));
        average->setText(toQString(content.average));
        answered->setText(toQString(content.answeredCount));
        for (QLabel* figure : {questions, right, wrong, seconds, score, average, answered}) {
            fitIntoBlank(figure, *frame);
        }
    }
    centreOnScreen(*this);
}

}  // namespace numbrio
