#pragma once
// Texts are UTF-8; every length limit counts characters (code
// points), never splits one. A byte that is not a continuation byte starts a
// character, so malformed input is still cut safely.
#include <cstddef>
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

}  // namespace tresilva::core
