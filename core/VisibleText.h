#pragma once
// A user's text as a message quotes it: every character kept, each control
// character replaced by the symbol that pictures it (U+0000..U+001F become
// U+2400..U+241F, so NUL is "␀" and a tab "␉"; DEL becomes U+2421 "␡").
// Without this a NUL would end the message wherever it is shown as a C string,
// and a line break would split it.
#include <string>
#include <string_view>

namespace tresilva::core {

inline std::string VisibleText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b != 0x7F) {
            out += c;
            continue;
        }
        const unsigned code = b == 0x7F ? 0x2421u : 0x2400u + b;  // three UTF-8 bytes
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

}  // namespace tresilva::core
