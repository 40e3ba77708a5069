#pragma once
// What a screen reader is given to say during a drill, the same in the Qt
// windows and in the browser: each question as it is shown, the last seconds
// of the countdown, the report's figures as one sentence, a revised answer and
// the wrong-answer list. UTF-8.
#include <string>
#include <string_view>
#include <vector>

#include "design/report_window.h"
#include "engine/report.h"
#include "rules/codepage.h"

namespace numbrio {

// "第2题，共10题：3+4", followed by "，答案7" when the question has an answer.
inline std::string questionSentence(std::string_view number, std::string_view question,
                                    std::string_view answer) {
    std::string sentence = std::string(number) + "：" + std::string(question);
    if (!answer.empty()) sentence += "，答案" + std::string(answer);
    return sentence;
}

// The countdown speaks once, when this many seconds are left, with this.
inline constexpr int kLastSeconds = 10;
inline constexpr std::string_view kLastSecondsSentence = "还剩10秒";
static_assert(kLastSeconds == 10, "the sentence names the seconds left");

// The report frame's lines, each blank (a run of spaces) filled by its
// figure.
inline std::vector<std::string> reportLines(const ReportContent& content) {
    namespace design = report_design;
    std::vector<std::string> lines(1);
    std::size_t next = 0;
    const std::string_view frame = design::kFrame.caption;
    for (std::size_t i = 0; i < frame.size(); ++i) {
        if (frame[i] == '\n') {
            lines.emplace_back();
        } else if (frame[i] != ' ') {
            lines.back() += frame[i];
        } else if ((i == 0 || frame[i - 1] != ' ') && next < design::kFigures.size()) {
            lines.back() += gbkToUtf8(content.*design::kFigures[next++].value);
        }
    }
    return lines;
}

// The report frame's lines run together, ended with a full stop.
inline std::string reportSentence(const ReportContent& content) {
    std::string sentence;
    for (const std::string& line : reportLines(content)) sentence += line;
    return sentence + "。";
}

// An answer stored by revising: "第2题，共10题：答案改为7", or that it was
// emptied.
inline std::string revisedSentence(std::string_view number, std::string_view answer) {
    return std::string(number) +
           (answer.empty() ? "：答案已清空" : "：答案改为" + std::string(answer));
}

// The wrong-answer list opened, with the number of lines it holds, or closed.
inline std::string wrongListSentence(bool open, int wrongCount) {
    if (!open) return "错题列表已关闭";
    return wrongCount == 0 ? "错题列表已打开，没有错题"
                           : "错题列表已打开，共" + std::to_string(wrongCount) + "道错题";
}

}  // namespace numbrio
