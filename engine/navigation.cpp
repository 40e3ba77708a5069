/*
 * Moves the drill's current position, shows the question and stored answer there, and stores what
 * the pupil submits. goPrevious and goNext clamp currentIndex, then showQuestionAtIndex writes the
 * number caption, the question and the answer box before refreshing the answer button.
 * submitAnswer picks its mode from the button's caption, so that caption and the answer box stand
 * as the state the two modes share.
 */
#include "engine/navigation.h"

#include "engine/captions.h"
#include "rules/numbers.h"

namespace numbrio {
namespace {

// The button is refreshed last because its caption is read from the answer box that
// showCurrentQuestion has just written.
void showQuestionAtIndex(Drill& drill) {
    drill.main.setText(Ctl::QuestionNumber,
                       questionNumberCaption(drill.session.currentIndex, drillSize(drill.session)));
    showCurrentQuestion(drill);
    refreshAnswerButton(drill);
}

}  // namespace

Text questionNumberCaption(std::int32_t current, std::int32_t count) {
    static const Text before = gbk("第");
    static const Text middle = gbk("题，共");
    static const Text after = gbk("题");
    return joinTexts({before, intToText(current), middle, intToText(count), after});
}

void goPrevious(Drill& drill) {
    std::int32_t& index = drill.session.currentIndex;
    // Only a step back re-enables Next; at position 1 or below, the index is set to 1 and Previous
    // is disabled.
    if (index > 1) {
        --index;
        drill.main.setEnabled(Ctl::Next, true);
    } else {
        index = 1;
        drill.main.setEnabled(Ctl::Previous, false);
    }
    showQuestionAtIndex(drill);
}

void goNext(Drill& drill) {
    std::int32_t& index = drill.session.currentIndex;
    const std::int32_t last = drillSize(drill.session);
    // With 10 questions, index 10 stays 10 and Next is disabled; a drill of size 0 sets the index
    // to 0.
    if (index < last) {
        ++index;
        drill.main.setEnabled(Ctl::Previous, true);
    } else {
        index = last;
        drill.main.setEnabled(Ctl::Next, false);
    }
    showQuestionAtIndex(drill);
}

void showCurrentQuestion(Drill& drill) {
    const DrillSession& session = drill.session;
    const std::int32_t index = session.currentIndex;
    if (!session.records.holds(index)) return;
    // Copies: a write to a control may run handlers that change the records.
    drill.main.setText(Ctl::Question, Text(session.records.at(index).question));
    drill.main.setText(Ctl::AnswerBox, Text(session.records.at(index).givenAnswer));
}

void refreshAnswerButton(Drill& drill) {
    const bool empty = textEquals(drill.main.text(Ctl::AnswerBox), {});
    drill.main.setText(Ctl::Answer, empty ? answerCaption() : reviseCaption());
}

void submitAnswer(Drill& drill) {
    static const Text enterAnswerMessage = gbk("请输入答案");
    MainControls& main = drill.main;
    DrillSession& session = drill.session;
    const Text caption = main.text(Ctl::Answer);
    // A caption that matches neither mode leaves everything unchanged.
    if (textEquals(caption, answerCaption())) {
        const Text answer = main.text(Ctl::AnswerBox);
        if (textEquals(answer, {})) {
            // The empty title shows the box without the default title.
            showMessage(main, enterAnswerMessage, MessageButtons::OkOnly, Text{});
            return;
        }
        // Before the first drill there is no slot to store into, so nothing
        // is stored, counted or moved.
        QuestionRecord* record = session.records.find(session.currentIndex);
        if (record == nullptr) return;
        record->givenAnswer = answer;
        // A question emptied in revise mode is answered again in answer mode;
        // it still counts once.
        record->answered = true;
        // On the last question, goNext keeps the index, so the same question and its stored answer
        // are shown again.
        main.setFocus(Ctl::AnswerBox);
        goNext(drill);
    } else if (textEquals(caption, reviseCaption())) {
        // Revise mode stores without counting or moving, and an empty answer box is stored as
        // given.
        if (QuestionRecord* record = session.records.find(session.currentIndex)) {
            record->givenAnswer = main.text(Ctl::AnswerBox);
        }
    }
}

void answerBoxKeyDown(Drill& drill, std::int32_t keyCode) {
    if (keyCode == kEnterKey) submitAnswer(drill);
}

}  // namespace numbrio
