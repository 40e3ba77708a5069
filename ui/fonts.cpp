#include "ui/fonts.h"

#include <QApplication>
#include <QStringList>

namespace numbrio {

void installFonts() {
    QFont::insertSubstitutions(
        QStringLiteral("宋体"),
        {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("AR PL UMing CN"),
         QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei")});
    QFont::insertSubstitutions(QStringLiteral("黑体"), {QStringLiteral("Noto Sans CJK SC"),
                                                        QStringLiteral("WenQuanYi Zen Hei"),
                                                        QStringLiteral("Droid Sans Fallback")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    // The report draws a figure too wide for its blank in the narrow face.
    QFont::insertSubstitutions(
        QStringLiteral("Arial Narrow"),
        {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Nimbus Sans Narrow"),
         QStringLiteral("DejaVu Sans Condensed")});
    QFont::insertSubstitutions(QStringLiteral("Arial Black"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    // Each window and message box sets its fonts itself; this covers what
    // else the toolkit draws, unless a desktop theme replaces it.
    QApplication::setFont(designFont(kInterfaceFont));
}

QFont designFont(const DesignFont& design) {
    QFont font(QString::fromUtf8(design.family));
    font.setPixelSize((design.points * 96 + 36) / 72);
    font.setBold(design.bold);
    return font;
}

}  // namespace numbrio
