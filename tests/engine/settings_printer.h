#pragma once
// Drill settings in a test's failure message, by field rather than as raw
// bytes. Found by argument lookup, so in the settings' own namespace.
#include <ostream>

#include "engine/drill.h"

namespace numbrio {

inline void PrintTo(const DrillSettings& s, std::ostream* out) {
    *out << "{min " << s.minOperand << ", max " << s.maxOperand << ", kinds " << s.questionKinds
         << ", seconds " << s.secondsPerQuestion << ", count " << s.questionCount << "}";
}

}  // namespace numbrio
