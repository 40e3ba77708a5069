#include "ui/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QRawFont>
#include <QStringList>

#include "design/main_window.h"
#include "design/report_window.h"
#include "design/settings_window.h"
#include "engine/question_kinds.h"

namespace numbrio {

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
    // The interface face, which the first window loads anyway, has them all
    // where the set-up's fonts are installed; what it lacks the toolkit draws
    // in a font it falls back on for Chinese text. Loading every design face
    // here would delay the first window.
    const QRawFont face = QRawFont::fromFont(designFont(kInterfaceFont));
    const QStringList chineseFamilies = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    const auto drawable = [&](char32_t c) {
        if (face.supportsCharacter(c)) return true;
        for (const QString& family : chineseFamilies) {
            if (QRawFont::fromFont(QFont(family)).supportsCharacter(c)) return true;
        }
        return false;
    };
    QString missing;
    const auto check = [&](const ControlDesign& control) {
        for (const char32_t c : QString::fromUtf8(control.caption).toUcs4()) {
            if (QChar::isSpace(c)) continue;  // the line breaks of the report's frame
            const QString character = QString::fromUcs4(&c, 1);
            if (!missing.contains(character) && !drawable(c)) missing += character;
        }
    };
    for (const ControlDesign& control : kMainWindowControls) check(control);
    check(kWrongListGroup);
    for (const ControlDesign& control : settings_design::kControls) check(control);
    for (const ControlDesign& control : settings_design::kKindCheckBoxes) check(control);
    for (const ControlDesign& control : report_design::kControls) check(control);
    return missing;
}

QFont designFont(const DesignFont& design) {
    QFont font(QString::fromUtf8(design.family));
    font.setPixelSize(pixelSize(design));
    font.setBold(design.bold);
    return font;
}

}  // namespace numbrio
