#include "ui/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QStringList>

#include "engine/main_window_design.h"
#include "engine/question_kinds.h"
#include "ui/report_window_design.h"
#include "ui/settings_window_design.h"

namespace numbrio {

namespace {

// The characters of `characters` that the toolkit draws as boxes in `font`:
// those that the font's file has no glyph for (glyph 0 is a font's "missing"
// glyph), or all where it found no font file at all. Its stand-in then claims
// every character but draws each as a box, and has no family name.
QString missingFrom(const QFont& font, const QString& characters) {
    if (QFontInfo(font).family().isEmpty()) return characters;
    const QList<quint32> glyphs = QRawFont::fromFont(font).glyphIndexesForString(characters);
    QString missing;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        if (i >= glyphs.size() || glyphs[i] == 0) missing += characters[i];
    }
    return missing;
}

}  // namespace

void installFonts() {
    for (const FontStandIns& face : kFontStandIns) {
        QStringList standIns;
        for (const char* standIn : face.standIns) {
            if (standIn != nullptr) standIns << QString::fromUtf8(standIn);
        }
        QFont::insertSubstitutions(QString::fromUtf8(face.face), standIns);
    }
    // Each window and message box sets its fonts itself; this covers what
    // else the toolkit draws, unless a desktop theme replaces it.
    QApplication::setFont(designFont(kInterfaceFont));
}

QString undrawableCharacters() {
    QString characters;
    const auto collect = [&](const ControlDesign& control) {
        for (const QChar c : QString::fromUtf8(control.caption)) {
            // The line breaks of the report's frame need no glyph.
            if (!c.isSpace() && !characters.contains(c)) characters += c;
        }
    };
    for (const ControlDesign& control : kMainWindowControls) collect(control);
    collect(kWrongListGroup);
    for (const ControlDesign& control : settings_design::kControls) collect(control);
    for (const QuestionKind& kind : kQuestionKinds) collect(kind.checkBox);
    for (const ControlDesign& control : report_design::kControls) collect(control);

    // The interface face, which the first window loads anyway, has them all
    // where the set-up's fonts are installed; what it lacks the toolkit draws
    // in a font it falls back on for Chinese text, loaded only then.
    QString missing = missingFrom(designFont(kInterfaceFont), characters);
    if (missing.isEmpty()) return missing;
    for (const QString& family : QFontDatabase::families(QFontDatabase::SimplifiedChinese)) {
        missing = missingFrom(QFont(family), missing);
        if (missing.isEmpty()) break;
    }
    return missing;
}

QFont designFont(const DesignFont& design) {
    QFont font(QString::fromUtf8(design.family));
    font.setPixelSize(pixelSize(design));
    font.setBold(design.bold);
    return font;
}

}  // namespace numbrio
