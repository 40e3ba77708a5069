#pragma once
#include "engine/drill.h"
#include "engine/presets.h"

namespace numbrio {

// Runs while the main window is still hidden: seeds the random source, sets
// the default settings (0 to 10, additions and subtractions, 4 seconds, or a
// launcher's presets), asks for the settings and builds the first drill.
void startUp(Drill& drill, const Presets& presets = {});

// The settings window from the menu of the generate button. A stored count
// goes into the count box at once, so that the box always shows the size of
// the next drill; the drill on show keeps its own.
void openSettings(Drill& drill);

}  // namespace numbrio
