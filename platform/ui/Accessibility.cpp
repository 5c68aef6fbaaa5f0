/*
 * Turns a caption into the text a screen reader hears.
 */
#include "platform/ui/Accessibility.h"

#include "core/Text.h"

namespace tresilva {

std::string AccessibleCaption(const std::string& caption) {
    std::string text;
    text.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // A final lone "&" has no letter after it and is kept.
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;  // "&x" is "x", "&&" is "&"
        text.push_back(caption[i]);
    }
    return core::TrimmedCaption(text);
}

}  // namespace tresilva
