#pragma once
#include <QFont>
#include <QString>

#include "engine/design.h"

namespace numbrio {

// Maps the design's font names ("宋体", "黑体", "Arial", "Arial Black", and
// "Arial Narrow" for report figures too wide for their blanks) to the fonts
// installed with the program, and sets the default interface font.
void installFonts();

// The characters of the windows' design texts that no installed font has a
// glyph for, each once; empty when all can be drawn. Without a font that has
// the Chinese characters, or without any font, every caption would be empty
// boxes.
QString undrawableCharacters();

// A design font at its point size at 96 dots per inch, as a pixel size so that
// the screen's own resolution does not change the layout.
QFont designFont(const DesignFont& font);

}  // namespace numbrio
