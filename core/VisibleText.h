#pragma once
// A user's text as a message quotes it: every character kept, none that a
// terminal or a window would act on. C0 controls become the symbols that
// picture them (U+0000..U+001F become U+2400..U+241F, so NUL is "␀" and a tab
// "␉"; DEL becomes U+2421 "␡"); the other controls of IsControlCharacter (C1,
// U+2028, U+2029), which have no picture, are written "<U+0085>"; a byte that
// does not begin a valid UTF-8 character is written "<E9>". Without this a NUL
// would end the message wherever it is shown as a C string, a line break would
// split it, and an ESC would command the terminal it is printed on.
#include <string>
#include <string_view>

#include "core/Text.h"

namespace tresilva::core {

inline std::string VisibleText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = 0;
        const std::size_t length = DecodeUtf8(text, i, code);
        if (length == 0) {
            out += '<';
            AppendHex(out, static_cast<unsigned char>(text[i]), 2);
            out += '>';
            ++i;
            continue;
        }
        if (code < 0x20) {
            AppendUtf8(out, 0x2400 + code);
        } else if (code == 0x7F) {
            AppendUtf8(out, 0x2421);
        } else if (IsControlCharacter(code)) {
            out += "<U+";
            AppendHex(out, code, 4);
            out += '>';
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    return out;
}

}  // namespace tresilva::core
