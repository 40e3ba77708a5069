#include "engine/text_list.h"

namespace numbrio {

void TextList::append(std::string_view text) {
    spans_.push_back({bytes_.size(), text.size()});
    bytes_.append(text);
    liveBytes_ += text.size();
}

void TextList::clear() {
    bytes_.clear();
    spans_.clear();
    liveBytes_ = 0;
}

void TextList::reserve(int n) {
    if (n > 0) spans_.reserve(static_cast<std::size_t>(n));
}

std::string_view TextList::at(int position) const {
    if (!holds(position)) return {};
    const Span span = spans_[static_cast<std::size_t>(position - 1)];
    return std::string_view(bytes_).substr(span.offset, span.size);
}

void TextList::replace(int position, std::string_view text) {
    if (!holds(position)) return;
    Span& span = spans_[static_cast<std::size_t>(position - 1)];
    liveBytes_ -= span.size;
    if (text.size() <= span.size) {
        // The new text fits where the old one was.
        bytes_.replace(span.offset, text.size(), text);
        span.size = text.size();
        liveBytes_ += text.size();
        return;
    }
    // Otherwise it goes to the end; once most of the buffer is left behind,
    // the live texts are packed again, so the buffer stays within twice them.
    const Text copy(text);  // the text may lie in this very buffer
    if (bytes_.size() + copy.size() > 2 * (liveBytes_ + copy.size()) + 4096) {
        std::string packed;
        packed.reserve(liveBytes_ + copy.size());
        for (Span& live : spans_) {
            if (&live == &span) continue;
            const std::size_t offset = packed.size();
            packed.append(bytes_, live.offset, live.size);
            live.offset = offset;
        }
        bytes_.swap(packed);
    }
    span = {bytes_.size(), copy.size()};
    bytes_.append(copy);
    liveBytes_ += copy.size();
}

}  // namespace numbrio
