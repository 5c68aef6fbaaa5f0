#pragma once
// The fifteen results as text: one line per currency in currency order, the
// code, a tab and the panel's caption, each line ended by "\n". The window
// copies them without the blanks that pad the captions; tresilva-convert
// prints them as they stand. Both write their lines with ResultLine.
#include <functional>
#include <string>
#include <string_view>

#include "core/Text.h"

namespace tresilva::core {

// The line of currency i (1..15): its code, a tab, `caption`, "\n".
std::string ResultLine(int i, std::string_view caption);

// The window's copy: `caption(i)` is the caption of panel i (1..15), taken
// without its padding (TrimmedCaption of core/Text.h).
std::string ResultsText(const std::function<std::string(int)>& caption);

}  // namespace tresilva::core
