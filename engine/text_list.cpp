#include "engine/text_list.h"

namespace numbrio {

const Text& TextList::at(int position) const {
    static const Text empty;
    return holds(position) ? items_[static_cast<std::size_t>(position - 1)] : empty;
}

void TextList::replace(int position, std::string_view text) {
    if (holds(position)) items_[static_cast<std::size_t>(position - 1)] = text;
}

}  // namespace numbrio
