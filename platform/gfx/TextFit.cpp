/*
 * Fits a text into a width in stages, each checked with the caller's measure: as it is at its own
 * size, then without leading blanks at each smaller size down to kMinFitHeight, then cut from its
 * start behind the cut mark.
 */
#include "platform/gfx/TextFit.h"

#include <algorithm>

#include "core/Text.h"

namespace tresilva {

TTextFit FitText(const std::string& text, int height, int width, const TTextMeasure& measure) {
    const std::size_t firstInk = text.find_first_not_of(" \t");
    const std::string ink = firstInk == std::string::npos ? std::string() : text.substr(firstInk);
    if (ink.empty() || measure(ink, height) <= width) return {text, height};
    // Sizes go down in magnitude; a negative height stays negative.
    const int sign = height < 0 ? -1 : 1;
    const int size = sign * height;
    // Example: height -12 gives sign -1, size 12 and smallest -8, so sizes -11 to -8 are tried; a
    // height of 5 gives smallest 5, the loop tries nothing, and only the cut runs.
    const int smallest = sign * std::min(size, kMinFitHeight);
    for (int h = size - 1; h >= std::min(size, kMinFitHeight); --h) {
        if (measure(ink, sign * h) <= width) return {ink, sign * h};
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
