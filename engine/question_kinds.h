#pragma once
// The operations a question can ask for, and the kinds of question a pupil
// chooses among: each kind a set of operations, chosen by its check box in the
// settings window. Adding a kind is one row here and its check box in the
// settings window's design (and an operation, one value of Operation and its
// case in makeQuestion).
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace numbrio {

enum class Operation { Add, Subtract, Multiply, Divide };

// A set of operations, kept in the order of Operation.
class Operations {
  public:
    constexpr Operations() = default;
    constexpr Operations(std::initializer_list<Operation> operations) {
        for (const Operation operation : operations) bits_ |= bit(operation);
    }
    constexpr bool contains(Operation operation) const { return (bits_ & bit(operation)) != 0; }
    constexpr Operations operator|(Operations other) const {
        return Operations(bits_ | other.bits_);
    }
    constexpr int size() const { return std::popcount(bits_); }
    // The operation at a position from 0, in the order of Operation.
    constexpr Operation at(int position) const {
        unsigned rest = bits_;
        for (; position > 0; --position) rest &= rest - 1;
        return static_cast<Operation>(std::countr_zero(rest));
    }

  private:
    constexpr explicit Operations(unsigned bits) : bits_(bits) {}
    static constexpr unsigned bit(Operation operation) {
        return 1u << static_cast<unsigned>(operation);
    }
    unsigned bits_ = 0;
};

struct QuestionKind {
    Operations operations;
    const char* presetName;  // as a launcher names it: --kinds addsub
};

// A launcher's name for every kind at once.
inline constexpr const char* kAllKindsPresetName = "all";

// DrillSettings::questionKinds holds the chosen kinds as bits, bit i for row i:
// 1 addition and subtraction, 2 multiplication and division, 3 both.
inline constexpr std::array kQuestionKinds{
    QuestionKind{{Operation::Add, Operation::Subtract}, "addsub"},
    QuestionKind{{Operation::Multiply, Operation::Divide}, "muldiv"},
};

constexpr std::int32_t kindBit(std::size_t row) { return std::int32_t{1} << row; }

namespace QuestionKinds {
inline constexpr std::int32_t AddSub = kindBit(0);
inline constexpr std::int32_t MulDiv = kindBit(1);
inline constexpr std::int32_t All = (std::int32_t{1} << kQuestionKinds.size()) - 1;
}  // namespace QuestionKinds

// Whether the kind of a row is chosen. A value with a bit that no row has
// chooses none.
constexpr bool kindChosen(std::int32_t questionKinds, std::size_t row) {
    return (questionKinds & ~QuestionKinds::All) == 0 && (questionKinds & kindBit(row)) != 0;
}

// The operations of the chosen kinds. None chosen (the settings never store
// that) gives those of every kind.
constexpr Operations chosenOperations(std::int32_t questionKinds) {
    Operations chosen, every;
    for (std::size_t row = 0; row < kQuestionKinds.size(); ++row) {
        every = every | kQuestionKinds[row].operations;
        if (kindChosen(questionKinds, row)) chosen = chosen | kQuestionKinds[row].operations;
    }
    return chosen.size() != 0 ? chosen : every;
}

}  // namespace numbrio
