#pragma once
// Windows-1252, the code page of the settings file, to and from UTF-8, and
// the UTF-8 reading and writing of a settings file saved in UTF-8.
#include <string>
#include <string_view>

namespace tresilva {

// Every byte becomes one character; the five bytes the code page leaves
// undefined become the C1 control characters of the same number, so that a
// file read and written back keeps them.
std::string Cp1252ToUtf8(std::string_view bytes);

// One byte per character; a character outside the code page, and each byte of
// a malformed UTF-8 sequence, becomes "?".
std::string Utf8ToCp1252(std::string_view text);

// UTF-8 text as it stands, except that a byte starting no well-formed
// sequence is read as its Windows-1252 character: lines of a UTF-8 file that
// still hold Windows-1252 text read as they were meant, and the result is
// always well formed.
std::string Utf8OrCp1252ToUtf8(std::string_view bytes);

// The text with each byte of a malformed sequence replaced by "?".
std::string WellFormedUtf8(std::string_view text);
bool IsWellFormedUtf8(std::string_view text);

}  // namespace tresilva
