#include "platform/os/PathText.h"

#include "core/Text.h"

namespace tresilva {

std::string PathText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t code = 0;
        const std::size_t length = core::DecodeUtf8(bytes, i, code);
        if (length != 0 && !core::IsControlCharacter(code) && code != '\\') {
            out.append(bytes.substr(i, length));
            i += length;
            continue;
        }
        // Every byte of a control character, or the one byte that starts no character.
        const std::size_t end = i + (length == 0 ? 1 : length);
        for (; i < end; ++i) {
            out += "\\x";
            core::AppendHex(out, static_cast<unsigned char>(bytes[i]), 2);
        }
    }
    return out;
}

}  // namespace tresilva
