#pragma once
// A path kept as the file system's bytes, decoded for a message without losing
// anything: each well-formed, printable UTF-8 character stays as it is; every
// other byte (a Latin-1 name's 0xE9, each byte of a control character of
// core::IsControlCharacter: C0, DEL, C1 such as NEL, U+2028, U+2029) is shown
// as "\xHH", upper-case hexadecimal, and so is the backslash itself ("\x5C"). So two
// different paths never look alike, as they would when undecodable bytes
// become the usual replacement character.
#include <string>
#include <string_view>

namespace tresilva {

std::string PathText(std::string_view path);

}  // namespace tresilva
