#pragma once
// The text rules every layer shares (platform/ takes this header from core/).
// Texts are UTF-8; every length limit counts characters (code
// points), never splits one. A byte that is not a continuation byte starts a
// character, so malformed input is still cut safely.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tresilva::core {

// The longest text the converter reads or writes, in characters: a display
// text is cut to it before reading or erasing, and no result field is wider.
constexpr std::size_t kMaxTextLength = 255;

inline bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Appends the UTF-8 form of the code point `c` (at most 0x10FFFF).
inline void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes the character that starts at text[i] into `code` and gives its
// length in bytes, or 0 when the bytes there are not valid UTF-8: a stray
// continuation byte, a cut or overlong sequence, a surrogate or a code past
// 0x10FFFF. `i` must be within `text`.
inline std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& code) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
        code = b;
        return 1;
    }
    std::size_t n;
    char32_t c;
    char32_t minimum;
    if ((b & 0xE0) == 0xC0) { n = 2; c = b & 0x1F; minimum = 0x80; }
    else if ((b & 0xF0) == 0xE0) { n = 3; c = b & 0x0F; minimum = 0x800; }
    else if ((b & 0xF8) == 0xF0) { n = 4; c = b & 0x07; minimum = 0x10000; }
    else return 0;
    if (n > text.size() - i) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto cb = static_cast<unsigned char>(text[i + k]);
        if ((cb & 0xC0) != 0x80) return 0;
        c = (c << 6) | (cb & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    code = c;
    return n;
}

// The number of characters of `text`, counting at most up to `limit`.
inline std::size_t Utf8Length(std::string_view text, std::size_t limit = std::string_view::npos) {
    std::size_t count = 0;
    for (char c : text) {
        if (!IsUtf8Continuation(c) && ++count >= limit) return count;
    }
    return count;
}

// The first `count` characters of `text`.
inline std::string Utf8Prefix(std::string_view text, std::size_t count) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsUtf8Continuation(text[i])) {
            if (chars == count) return std::string(text.substr(0, i));
            ++chars;
        }
    }
    return std::string(text);
}

// `text` without its last character (empty stays empty).
inline std::string Utf8DropLast(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && IsUtf8Continuation(text[end - 1])) --end;
    if (end > 0) --end;
    return std::string(text.substr(0, end));
}

// The last character of `text` (empty for an empty text).
inline std::string_view Utf8Last(std::string_view text) {
    std::size_t begin = text.size();
    while (begin > 0 && IsUtf8Continuation(text[begin - 1])) --begin;
    if (begin > 0) --begin;
    return text.substr(begin);
}

// A character that a message or a path shown to the user never carries as it
// is: the C0 controls, DEL, the C1 controls (U+0080..U+009F, NEL among them)
// and the line and paragraph separators U+2028 and U+2029. A terminal acts on
// the controls (ESC starts a command), and a line break would split a message.
inline bool IsControlCharacter(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// Appends `value` as `digits` upper-case hexadecimal digits.
inline void AppendHex(std::string& out, std::uint32_t value, int digits) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xF];
}

// A caption without the spaces that pad it (a result panel's caption is
// right-aligned in a field of blanks). Only the space is a blank here.
inline std::string TrimmedCaption(std::string_view caption) {
    const auto first = caption.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(caption.substr(first, caption.find_last_not_of(' ') - first + 1));
}

}  // namespace tresilva::core
