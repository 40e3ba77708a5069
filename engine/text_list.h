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
class TextList {
  public:
    void append(std::string_view text) { texts_.emplace_back(text); }
    void clear() { texts_.clear(); }
    void reserve(int n);
    int length() const { return static_cast<int>(texts_.size()); }
    bool holds(int position) const { return position >= 1 && position <= length(); }
    // Valid until the list is next changed.
    std::string_view at(int position) const {
        if (!holds(position)) return {};
        return texts_[static_cast<std::size_t>(position - 1)];
    }
    void replace(int position, std::string_view text);

    friend bool operator==(const TextList&, const TextList&) = default;

  private:
    std::vector<Text> texts_;
};

}  // namespace numbrio
