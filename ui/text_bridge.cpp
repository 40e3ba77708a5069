/*
 * Converts the engine's GBK texts to and from Qt strings by way of UTF-8, and makes line breaks
 * fit for display.
 */
#include "ui/text_bridge.h"

#include "rules/codepage.h"

namespace numbrio {

QString toQString(std::string_view gbkText) { return QString::fromStdString(gbkToUtf8(gbkText)); }

Text toText(const QString& string) { return utf8ToGbk(string.toStdString()); }

QString toDisplayLines(std::string_view gbkText) {
    QString lines = toQString(gbkText);
    // A lone CR or a lone LF is left as it is.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return lines;
}

}  // namespace numbrio
