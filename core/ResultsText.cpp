/*
 * Builds the window's copy of the results: for each currency 1..kCurrencyCount in order,
 * ResultsText trims the caption and ResultLine writes code, tab, caption and newline.
 */
#include "core/ResultsText.h"

#include "core/Currency.h"

namespace tresilva::core {

std::string ResultLine(int i, std::string_view caption) {
    std::string line(CurrencyAt(i).code);
    line.push_back('\t');
    line.append(caption);
    line.push_back('\n');
    return line;
}

std::string ResultsText(const std::function<std::string(int)>& caption) {
    std::string text;
    for (int i = 1; i <= kCurrencyCount; ++i) text.append(ResultLine(i, TrimmedCaption(caption(i))));
    return text;
}

}  // namespace tresilva::core
