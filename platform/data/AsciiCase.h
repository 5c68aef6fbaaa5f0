#pragma once
// Names (components, properties, events, colours, cursors, resources, fonts)
// are matched without regard to case, and only ASCII letters fold: the result
// never depends on the user's locale (under tr_TR the C library does not fold
// "I" to "i"). Header-only, so every platform concern can use it.
#include <string_view>

namespace tresilva {

constexpr bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }

constexpr char AsciiLower(char c) { return IsAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

// True when `a` and `b` are equal once their ASCII letters are folded; other
// bytes (UTF-8 sequences included) must be equal as they are.
constexpr bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

}  // namespace tresilva
