#pragma once
// How a figure too long for its place is shown: never cut without a sign. A
// text that fits is drawn as it is; one that does not is drawn in the same font
// at a smaller size, one pixel at a time down to kMinFitHeight; past that, at
// that size, its start is cut and "…" put first, so the reader sees that digits
// are missing and which end is whole. The one rule for every control that
// shows a figure (the display's raised label, the result panels). Qt-free: the
// caller measures.
#include <functional>
#include <string>
#include <string_view>

namespace tresilva {

// The smallest character height a text is shrunk to before it is cut.
constexpr int kMinFitHeight = 8;

// What marks a text cut at its start.
inline constexpr std::string_view kCutMark = "\xE2\x80\xA6";  // U+2026 "…"

// Width in pixels of `text` drawn with the font at character height `height`.
using TTextMeasure = std::function<int(const std::string& text, int height)>;

struct TTextFit {
    std::string text;  // what to draw
    int height = 0;    // the character height to draw it with
    bool operator==(const TTextFit&) const = default;
};

// Fits `text`, in a font of character height `height`, into `width` pixels.
// Blanks at the start never make a text too long (they are what an overflow
// hides first, and a fitted text does without them). A height at or below
// kMinFitHeight is never raised: the text is only cut. A negative height (the
// layouts' way of giving a character height) is fitted by its magnitude and
// stays negative. Characters are never split; when not even "…" fits, "…" is
// what is drawn.
TTextFit FitText(const std::string& text, int height, int width, const TTextMeasure& measure);

}  // namespace tresilva
