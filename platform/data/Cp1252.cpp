/*
 * Converts between Windows-1252 bytes and UTF-8, and repairs or checks UTF-8 text. Bytes below
 * 0x80 and from 0xA0 to 0xFF map to the code point of the same value; 0x80..0x9F go through kHigh,
 * which ToByte searches the other way. Every UTF-8 walk goes through DecodeUtf8At, a wrapper of
 * core::DecodeUtf8 whose length 0 marks a byte that starts no well-formed sequence. Each caller
 * then handles that single byte on its own and moves on by one.
 */
#include "platform/data/Cp1252.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/Text.h"

namespace tresilva {
namespace {

// Code points of the bytes 0x80..0x9F; the undefined ones keep their own value.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Gives the byte back from a code point: direct for the ranges equal to their byte, a linear
// search of kHigh for the rest, '?' when nothing matches. So U+20AC gives 0x80, and U+0081 gives
// 0x81 because kHigh keeps that undefined value.
char ToByte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == c) return static_cast<char>(0x80 + i);
    }
    return '?';
}

struct Utf8Char {
    char32_t code;
    std::size_t length;  // 0: the byte at the position starts no well-formed sequence
};

// The character whose UTF-8 sequence starts at text[i]; length 0 where the
// bytes there are not well-formed UTF-8.
Utf8Char DecodeUtf8At(std::string_view text, std::size_t i) {
    char32_t code = 0;
    const std::size_t length = core::DecodeUtf8(text, i, code);
    return {code, length};
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<std::uint8_t>(ch);
        if (b < 0x80) out += ch;
        else if (b < 0xA0) core::AppendUtf8(out, kHigh[b - 0x80]);
        else core::AppendUtf8(out, b);
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Char c = DecodeUtf8At(text, i);
        out += c.length == 0 ? '?' : ToByte(c.code);
        // Moving on by at least one byte gets past a malformed byte, so each such byte yields one
        // '?'.
        i += std::max<std::size_t>(c.length, 1);
    }
    return out;
}

std::string Utf8OrCp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const Utf8Char c = DecodeUtf8At(bytes, i);
        if (c.length == 0) {
            // A single byte that starts no valid sequence is converted as Windows-1252, so 0xE9
            // becomes U+00E9, written as two UTF-8 bytes.
            out += Cp1252ToUtf8(bytes.substr(i, 1));
            ++i;
        } else {
            out.append(bytes.substr(i, c.length));
            i += c.length;
        }
    }
    return out;
}

std::string WellFormedUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Char c = DecodeUtf8At(text, i);
        if (c.length == 0) {
            out += '?';
            ++i;
        } else {
            out.append(text.substr(i, c.length));
            i += c.length;
        }
    }
    return out;
}

bool IsWellFormedUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Char c = DecodeUtf8At(text, i);
        if (c.length == 0) return false;
        i += c.length;
    }
    return true;
}

}  // namespace tresilva
