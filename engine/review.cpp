#include "engine/review.h"

#include "engine/captions.h"

namespace numbrio {

Text wrongListText(const DrillSession& session) {
    static const Text yourAnswer = gbk("    你的答案");
    static constexpr std::string_view equals = "=";
    static constexpr std::string_view lineEnd = "\r\n";
    const std::int32_t n = session.wrongQuestions.length();
    std::size_t size = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
        size += session.wrongQuestions.at(i).size() + session.wrongCorrectAnswers.at(i).size() +
                session.wrongUserAnswers.at(i).size() + equals.size() + yourAnswer.size() +
                lineEnd.size();
    }
    Text list(size, '\0');
    char* out = list.data();
    for (std::int32_t i = 1; i <= n; ++i) {
        out = putText(out, session.wrongQuestions.at(i));
        out = putText(out, equals);
        out = putText(out, session.wrongCorrectAnswers.at(i));
        out = putText(out, yourAnswer);
        out = putText(out, session.wrongUserAnswers.at(i));
        out = putText(out, lineEnd);
    }
    return list;
}

void toggleWrongList(Drill& drill) {
    MainControls& main = drill.main;
    if (textEquals(main.text(Ctl::WrongListToggle), openListCaption())) {
        main.setText(Ctl::WrongList, {});
        const Text list = wrongListText(drill.session);
        main.setWindowHeight(kStretchedHeight);
        main.setText(Ctl::WrongListToggle, closeListCaption());
        main.setText(Ctl::WrongList, list);
    } else {
        main.setWindowHeight(kNormalHeight);
        main.setText(Ctl::WrongListToggle, openListCaption());
    }
}

}  // namespace numbrio
