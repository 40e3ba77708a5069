#pragma once
#include "engine/drill.h"

namespace numbrio {

// Runs while the main window is still hidden: seeds the random source, sets
// the default settings, asks for the settings and builds the first drill.
void startUp(Drill& drill);

}  // namespace numbrio
