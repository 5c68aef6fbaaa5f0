/*
 * Vets clipboard text for the amount display: it trims blanks at both ends, then accepts only
 * digits plus at most one separator, returning the trimmed copy.
 */
#include "core/AmountPaste.h"

namespace tresilva::core {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

}  // namespace

std::optional<std::string> PastableAmount(std::string_view clipboard) {
    while (!clipboard.empty() && IsBlank(clipboard.front())) clipboard.remove_prefix(1);
    while (!clipboard.empty() && IsBlank(clipboard.back())) clipboard.remove_suffix(1);
    if (clipboard.empty() || clipboard.size() > kMaxTextLength) return std::nullopt;
    int digits = 0;
    int separators = 0;
    for (char c : clipboard) {
        if (c >= '0' && c <= '9') ++digits;
        else if (c == ',' || c == '.') ++separators;
        else return std::nullopt;
    }
    // At least one digit is required, so "." is rejected, as is "1,2.3"; "12," passes.
    if (digits == 0 || separators > 1) return std::nullopt;
    return std::string(clipboard);
}

}  // namespace tresilva::core
