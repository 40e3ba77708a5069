/*
 * Builds the wrong-answer list and opens or closes it. wrongListText first sums the size of every
 * piece, then fills a buffer of exactly that size. Each putText returns where the next piece
 * starts.
 */
#include "engine/review.h"

#include "engine/captions.h"

namespace numbrio {

Text wrongListText(const DrillSession& session) {
    static const Text yourAnswer = gbk("    你的答案");
    static constexpr std::string_view equals = "=";
    static constexpr std::string_view lineEnd = "\r\n";
    std::size_t size = 0;
    // This loop and the writing loop must add the same pieces in the same amounts, or the buffer
    // will not match what is written.
    for (const QuestionRecord& wrong : session.wrongRecords) {
        size += wrong.question.size() + wrong.correctAnswer.size() + wrong.givenAnswer.size() +
                equals.size() + yourAnswer.size() + lineEnd.size();
    }
    Text list(size, '\0');
    char* out = list.data();
    for (const QuestionRecord& wrong : session.wrongRecords) {
        out = putText(out, wrong.question);
        out = putText(out, equals);
        out = putText(out, wrong.correctAnswer);
        out = putText(out, yourAnswer);
        out = putText(out, wrong.givenAnswer);
        out = putText(out, lineEnd);
    }
    return list;
}

void toggleWrongList(Drill& drill) {
    MainControls& main = drill.main;
    // The toggle's own caption decides the direction.
    if (textEquals(main.text(Ctl::WrongListToggle), openListCaption())) {
        main.setText(Ctl::WrongList, {});
        const Text list = wrongListText(drill.session);
        main.setWindowStretched(true);
        main.setText(Ctl::WrongListToggle, closeListCaption());
        main.setText(Ctl::WrongList, list);
    } else {
        // Closing leaves the list's text in place until it is next opened.
        main.setWindowStretched(false);
        main.setText(Ctl::WrongListToggle, openListCaption());
    }
}

}  // namespace numbrio
