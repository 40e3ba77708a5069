#pragma once
#include <QFont>

#include "engine/design.h"

namespace numbrio {

// Maps the design's font names ("宋体", "黑体", "Arial", "Arial Black", and
// "Arial Narrow" for report figures too wide for their blanks) to the fonts
// installed with the program, and sets the default interface font.
void installFonts();

// A design font at its point size at 96 dots per inch, as a pixel size so that
// the screen's own resolution does not change the layout.
QFont designFont(const DesignFont& font);

}  // namespace numbrio
