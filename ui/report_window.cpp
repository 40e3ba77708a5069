#include "ui/report_window.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <array>

#include "design/report_window.h"
#include "ui/colours.h"
#include "ui/design_builder.h"
#include "ui/fonts.h"
#include "ui/text_bridge.h"
#include "ui/window_frame.h"

namespace numbrio {
namespace {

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

// Figures are transparent: what lies under a figure is only its blank, and
// the rectangles reach a little into the neighbouring characters, which an
// opaque background would cut off.
QLabel* makeFigure(QWidget* parent, const ControlDesign& design) {
    return static_cast<QLabel*>(buildControl(design, parent));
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
    font.setFamily(installedFamily(kNarrowFace));
    while (!fits() && font.pixelSize() > 1) font.setPixelSize(font.pixelSize() - 1);
    figure->setFont(font);
}

}  // namespace

ReportWindow::ReportWindow(const ReportContent& content, QWidget* parent) : QDialog(parent) {
    namespace design = report_design;
    setObjectName(QString::fromUtf8(design::kWindow.name));
    setWindowTitle(QString::fromUtf8(design::kWindow.caption));
    setModal(true);
    makeFixedWindow(*this, design::kWindow.width, design::kWindow.height);

    auto* frame = new SentenceFrame(this);
    applyDesign(*frame, design::kFrame);
    std::array<QLabel*, design::kFigures.size()> figures{};
    for (std::size_t i = 0; i < figures.size(); ++i) {
        figures[i] = makeFigure(this, design::kFigures[i].label);
    }
    QLabel* verdict = makeFigure(this, design::kVerdict);

    auto* ok = static_cast<QPushButton*>(buildControl(design::kOk, this));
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
        frame->hide();
        for (QLabel* figure : figures) figure->hide();
    } else {
        for (std::size_t i = 0; i < figures.size(); ++i) {
            figures[i]->setText(toQString(content.*design::kFigures[i].value));
            fitIntoBlank(figures[i], *frame);
        }
    }
    centreOnScreen(*this);
}

}  // namespace numbrio
