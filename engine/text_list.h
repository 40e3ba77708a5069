#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "rules/text.h"

namespace numbrio {

// An ordered list of owned texts, positions counted from 1. Reading or
// replacing a position outside 1..length is harmless: a read gives the empty
// text and a replacement does nothing, so no count that has drifted from the
// lists' length can reach outside them.
//
// The texts lie one after the other in one buffer, so a list of a hundred
// thousand short answers is a few hundred kilobytes that grading and review
// read straight through, and clearing it frees nothing text by text.
class TextList {
  public:
    void append(std::string_view text);
    void clear();
    void reserve(int n);
    int length() const { return static_cast<int>(spans_.size()); }
    bool holds(int position) const { return position >= 1 && position <= length(); }
    // Valid until the list is next changed.
    std::string_view at(int position) const;
    void replace(int position, std::string_view text);

  private:
    struct Span {
        std::size_t offset;
        std::size_t size;
    };

    std::string bytes_;
    std::vector<Span> spans_;
    // Bytes still referred to; a replacement leaves the old ones behind.
    std::size_t liveBytes_ = 0;
};

}  // namespace numbrio
