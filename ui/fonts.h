#pragma once
#include <QFont>
#include <QString>

#include "design/design.h"

namespace numbrio {

// Finds for each of the design's font names ("宋体", "黑体", "Arial", "Arial
// Black", and "Arial Narrow" for report figures too wide for their blanks)
// the face itself where it is installed, else the first of its stand-ins that
// is, and sets the default interface font. Call it once the application
// exists, before designFont.
void installFonts();

// The installed family a design face is drawn in: the face itself, or its
// stand-in where it is not installed (its own name where neither is).
QString installedFamily(const char* face);

// The characters of the windows' design texts that no installed font has a
// glyph for, each once; empty when all can be drawn. Without a font that has
// the Chinese characters, or without any font, every caption would be empty
// boxes.
QString undrawableCharacters();

// A design font in the installed family its face maps to (its own name where
// none is installed), at its point size at 96 dots per inch, as a pixel size
// so that the screen's own resolution does not change the layout.
QFont designFont(const DesignFont& font);

}  // namespace numbrio
