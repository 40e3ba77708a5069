#pragma once
// The program's own command-line options. They are read before the toolkit
// starts, so that --help and --version work without a display.
#include <iosfwd>
#include <optional>

#include "engine/presets.h"

namespace numbrio {

inline constexpr int kUsageErrorStatus = 2;

// Looks at every argument: answers --help and --version, reads the settings
// presets (--min, --max, --seconds, --kinds, --count) into presets, and
// refuses anything that is none of them nor one of Qt's own options (which it
// leaves in place for QApplication). Returns the exit status when the program
// should stop here, or nothing when it should go on to open its windows.
std::optional<int> handleCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err, Presets& presets);

}  // namespace numbrio
