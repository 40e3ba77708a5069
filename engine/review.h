#pragma once
#include "engine/drill.h"

namespace numbrio {

// One line per wrong question: "7×8=56    你的答案54" and CR LF, the last
// line too.
Text wrongListText(const DrillSession& session);

// Opens the wrong-answer list (stretching the window) or closes it; the
// button's caption says which way the list stands.
void toggleWrongList(Drill& drill);

}  // namespace numbrio
