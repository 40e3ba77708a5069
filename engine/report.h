#pragma once
#include <optional>

#include "engine/drill.h"

namespace numbrio {

// What the report window shows. With nothing done, the sentence frame and
// every figure are hidden and only the verdict label speaks.
struct ReportContent {
    bool nothingDone = false;
    Text questionCount;                // 标签2
    Text rightCount;                   // 标签3
    Text wrongCount;                   // 标签4
    Text secondsUsed;                  // 标签5
    Text score;                        // 标签6
    Text verdict;                      // 标签7
    Text average;                      // 标签8
    Text answeredCount;                // 标签9
    std::optional<Rgb> verdictColour;  // empty: the label keeps its design colour
};

ReportContent fillReport(const DrillSession& session);

}  // namespace numbrio
