#pragma once
// A class's link: start-up's settings and the count each settings window
// opens with, taken from the page's address
// (?min=0&max=20&seconds=5&kinds=muldiv&count=20), as the desktop program
// takes them from its command line.
#include <string_view>

#include "engine/presets.h"

namespace numbrio {

// Reads the query part of an address into its names and values, decoded,
// and hands them to the engine, which checks them (readLinkPresets).
LinkPresets readPresets(std::string_view query);

}  // namespace numbrio
