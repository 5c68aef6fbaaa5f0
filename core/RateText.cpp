#include "core/RateText.h"

#include "core/Converter.h"
#include "core/Errors.h"
#include "core/Float48.h"
#include "core/ParseDecimal.h"

namespace tresilva::core {

bool IsRateText(std::string_view text, char separator) {
    try {
        return Float48::Store(ParseDecimal(text, separator)).Load() > 0;
    } catch (const ECoreError&) {
        return false;
    }
}

std::optional<std::string> ReadRateText(std::string_view text, char separator) {
    separator = NormalizeSeparator(separator);
    if (IsRateText(text, separator)) return std::string(text);
    // A text holding the user's separator as well would hold two once swapped:
    // no number then.
    const char other = separator == ',' ? '.' : ',';
    if (text.find(other) == std::string_view::npos) return std::nullopt;
    std::string swapped(text);
    for (char& c : swapped) {
        if (c == other) c = separator;
    }
    if (IsRateText(swapped, separator)) return swapped;
    return std::nullopt;
}

}  // namespace tresilva::core
