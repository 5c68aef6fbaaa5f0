#pragma once
// The reading of an editable rate's text. A rate is a number greater than zero
// that a Float48 holds (a text that stores as zero, a negative one or one past
// the Float48 range is no rate): a zero rate would stop every conversion from
// that currency and a negative one would show negative amounts.
#include <optional>
#include <string>
#include <string_view>

namespace tresilva::core {

// True when `text` is a rate written with `separator`.
bool IsRateText(std::string_view text, char separator);

// A stored rate as the user's separator writes it: `text` itself when it is a
// rate with `separator`; else, when it holds the other separator ("." for ","
// or the reverse) and not `separator`, that text with the other separator
// replaced, if it is a rate then (a file saved under another region);
// otherwise nothing.
std::optional<std::string> ReadRateText(std::string_view text, char separator);

}  // namespace tresilva::core
