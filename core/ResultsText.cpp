#include "core/ResultsText.h"

#include "core/Currency.h"

namespace tresilva::core {

std::string TrimmedCaption(const std::string& caption) {
    const auto first = caption.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return caption.substr(first, caption.find_last_not_of(' ') - first + 1);
}

std::string ResultsText(const std::function<std::string(int)>& caption) {
    std::string text;
    for (int i = 1; i <= kCurrencyCount; ++i) {
        text.append(CurrencyAt(i).code);
        text.push_back('\t');
        text.append(TrimmedCaption(caption(i)));
        text.push_back('\n');
    }
    return text;
}

}  // namespace tresilva::core
