#pragma once
#include <vector>

#include "rules/text.h"

namespace numbrio {

// An ordered list of owned texts, positions counted from 1. Reading or
// replacing a position outside 1..length is harmless: a read gives the empty
// text and a replacement does nothing, so no count that has drifted from the
// lists' length can reach outside them.
class TextList {
public:
    void append(std::string_view text) { items_.emplace_back(text); }
    void clear() { items_.clear(); }
    void reserve(int n) {
        if (n > 0) items_.reserve(static_cast<std::size_t>(n));
    }
    int length() const { return static_cast<int>(items_.size()); }
    bool holds(int position) const { return position >= 1 && position <= length(); }
    const Text& at(int position) const;
    void replace(int position, std::string_view text);

private:
    std::vector<Text> items_;
};

}  // namespace numbrio
