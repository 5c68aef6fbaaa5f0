#pragma once
// The fifteen results as text for the clipboard: one line per currency in
// currency order, the code, a tab and the panel's caption without the blanks
// that pad it, each line ended by "\n" (what tresilva-convert prints, trimmed).
#include <functional>
#include <string>

namespace tresilva::core {

// `caption(i)` is the caption of panel i (1..15).
std::string ResultsText(const std::function<std::string(int)>& caption);

// A caption without the blanks around it.
std::string TrimmedCaption(const std::string& caption);

}  // namespace tresilva::core
