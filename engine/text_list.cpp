#include "engine/text_list.h"

#include <cstddef>

namespace numbrio {

void TextList::reserve(int n) {
    if (n > 0) texts_.reserve(static_cast<std::size_t>(n));
}

void TextList::replace(int position, std::string_view text) {
    // assign copes with a text that lies in this very element.
    if (holds(position)) texts_[static_cast<std::size_t>(position - 1)].assign(text);
}

}  // namespace numbrio
