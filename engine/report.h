#pragma once
#include <optional>

#include "engine/drill.h"

namespace numbrio {

// What the report window shows. With nothing done, the sentence frame and
// every figure are hidden and only the verdict label speaks.
struct ReportContent {
    bool nothingDone = false;
    Text questionCount;
    Text rightCount;
    Text wrongCount;
    Text secondsUsed;
    Text score;
    Text verdict;
    Text average;  // seconds per answered question
    Text answeredCount;
    std::optional<Rgb> verdictColour;  // empty: the label keeps its design colour
};

ReportContent fillReport(const DrillSession& session);

}  // namespace numbrio
