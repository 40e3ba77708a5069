#pragma once
// What a drill knows of each of its questions, one record a question.
#include <cstddef>
#include <utility>
#include <vector>

#include "rules/text.h"

namespace numbrio {

// One question of a drill. Whatever else is learnt about a question while it
// is answered (the time to its first answer, its revisions) belongs here too.
struct QuestionRecord {
    Text question;
    Text correctAnswer;
    // The empty text means that it is not answered.
    Text givenAnswer;
    // Answered at least once in answer mode, so that answering a question
    // again after emptying it does not count it twice.
    bool answered = false;

    // Right only when the answer's text is the correct answer's, byte for byte.
    bool right() const { return textEquals(givenAnswer, correctAnswer); }

    friend bool operator==(const QuestionRecord&, const QuestionRecord&) = default;
};

// Records in order, positions counted from 1. A position outside 1..length
// reads as an empty record and is never written, so no count that has
// drifted from the drill's length can reach outside it.
class QuestionRecords {
  public:
    void append(QuestionRecord record) { records_.push_back(std::move(record)); }
    void clear() { records_.clear(); }
    // The count box may hold a negative count, which must not reach the
    // vector as a huge size.
    void reserve(int n) {
        if (n > 0) records_.reserve(static_cast<std::size_t>(n));
    }
    int length() const { return static_cast<int>(records_.size()); }
    bool holds(int position) const { return position >= 1 && position <= length(); }
    // Valid until the records are next changed.
    const QuestionRecord& at(int position) const {
        static const QuestionRecord none;
        return holds(position) ? records_[static_cast<std::size_t>(position - 1)] : none;
    }
    // The record to change at a position, or nullptr outside 1..length.
    QuestionRecord* find(int position) {
        return holds(position) ? &records_[static_cast<std::size_t>(position - 1)] : nullptr;
    }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

    friend bool operator==(const QuestionRecords&, const QuestionRecords&) = default;

  private:
    std::vector<QuestionRecord> records_;
};

}  // namespace numbrio
