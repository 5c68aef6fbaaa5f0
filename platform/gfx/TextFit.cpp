#include "platform/gfx/TextFit.h"

#include <algorithm>

#include "core/Text.h"

namespace tresilva {

TTextFit FitText(const std::string& text, int height, int width, const TTextMeasure& measure) {
    const std::size_t firstInk = text.find_first_not_of(" \t");
    const std::string ink = firstInk == std::string::npos ? std::string() : text.substr(firstInk);
    if (ink.empty() || measure(ink, height) <= width) return {text, height};
    const int smallest = std::min(height, kMinFitHeight);
    for (int h = height - 1; h >= smallest; --h) {
        if (measure(ink, h) <= width) return {ink, h};
    }
    // Drop characters from the start until "…" and the rest fit.
    std::string_view rest = ink;
    while (!rest.empty()) {
        std::size_t next = 1;
        while (next < rest.size() && core::IsUtf8Continuation(rest[next])) ++next;
        rest.remove_prefix(next);
        std::string shown = std::string(kCutMark) + std::string(rest);
        if (measure(shown, smallest) <= width) return {shown, smallest};
    }
    return {std::string(kCutMark), smallest};
}

}  // namespace tresilva
