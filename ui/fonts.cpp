#include "ui/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QStringList>
#include <cstring>

#include "design/main_window.h"
#include "design/report_window.h"
#include "design/settings_window.h"

namespace numbrio {

namespace {

// The installed family each face of kFontStandIns maps to, in the same order;
// empty where the face is installed itself, or where none of its stand-ins is.
std::array<QString, kFontStandIns.size()> installedFamilies;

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
    // A family named in a font the toolkit builds is looked up as it is, with
    // no further search: substitutions for the design's names would make it
    // ask fontconfig for the fallbacks of each of them too, which slowed the
    // first window.
    QStringList families = QFontDatabase::families();
    for (QString& family : families) {
        // A family that several foundries make is listed as "Family [Foundry]".
        const qsizetype foundry = family.lastIndexOf(QStringLiteral(" ["));
        if (foundry > 0 && family.endsWith(u']')) family.truncate(foundry);
    }
    const auto installed = [&](const char* family) {
        return family != nullptr &&
               families.contains(QString::fromUtf8(family), Qt::CaseInsensitive);
    };
    for (std::size_t i = 0; i < kFontStandIns.size(); ++i) {
        const FontStandIns& face = kFontStandIns[i];
        installedFamilies[i].clear();
        // The face itself where it is installed, under either of its names.
        if (installed(face.face)) continue;
        if (installed(face.windowsName)) {
            installedFamilies[i] = QString::fromUtf8(face.windowsName);
            continue;
        }
        for (const char* standIn : face.standIns) {
            if (installed(standIn)) {
                installedFamilies[i] = QString::fromUtf8(standIn);
                break;
            }
        }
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
    for (const ControlDesign& control : settings_design::kKindCheckBoxes) collect(control);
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

QString installedFamily(const char* face) {
    for (std::size_t i = 0; i < kFontStandIns.size(); ++i) {
        if (std::strcmp(kFontStandIns[i].face, face) == 0 && !installedFamilies[i].isEmpty()) {
            return installedFamilies[i];
        }
    }
    return QString::fromUtf8(face);
}

QFont designFont(const DesignFont& design) {
    const QString family = installedFamily(design.family);
    QFont font(family);
    font.setPixelSize(pixelSize(design));
    font.setBold(design.bold);
    return font;
}

}  // namespace numbrio
