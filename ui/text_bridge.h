#pragma once
// The window boundary: the engine's GBK texts to and from the toolkit's strings.
#include <QString>
#include <string_view>

#include "rules/text.h"

namespace numbrio {

QString toQString(std::string_view gbkText);
Text toText(const QString& string);

// CR LF starts a new line in the program's texts; the toolkit wants LF alone.
QString toDisplayLines(std::string_view gbkText);

}  // namespace numbrio
