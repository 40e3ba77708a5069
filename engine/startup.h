#pragma once
#include "engine/drill.h"

namespace numbrio {

// Runs while the main window is still hidden: seeds the random source, sets
// the default settings, asks for the settings and builds the first drill.
void startUp(Drill& drill);

// The settings window from the menu of the generate button. A stored count
// goes into the count box at once, so that the box always shows the size of
// the next drill; the drill on show keeps its own.
void openSettings(Drill& drill);

}  // namespace numbrio
