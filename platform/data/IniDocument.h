#pragma once
// The text of a settings file, held as its bytes in one buffer with an index
// of the lines that matter (section headers and key lines), so that setting
// one key rewrites only that key's line and the file otherwise stays byte for
// byte as it was. Parsing is one pass over the bytes; memory is the bytes and
// five bytes per header or key line (at least two bytes long), so a file of
// nothing but line breaks costs no more than its size. Names and values given and returned are UTF-8.
//
// The bytes are Windows-1252, except in a text that starts with the UTF-8
// byte-order mark or whose first section header holding a non-ASCII byte is
// well-formed UTF-8 (a file saved by a UTF-8 editor): such a text is read and
// written in UTF-8, a byte that starts no well-formed sequence being read as
// its Windows-1252 character.
//
// Reading rules: a line "[name]" opens a section; in a section, a line with
// "=" is a key: the name before the first "=", the value after it, both with
// the blanks (spaces, tabs) around them trimmed; lines starting with ";" are
// comments. Names match without regard to letter case (Unicode case folding).
// The first of two sections, or of two keys of a section, with the same name
// is the one read and written. A value longer than 1023 characters is cut.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tresilva {

class TIniDocument {
public:
    static constexpr std::size_t kMaxValueLength = 1023;
    // Lines are indexed by 31-bit offsets; a text this long is refused
    // (std::length_error) rather than misread. Settings files are far smaller.
    static constexpr std::size_t kMaxTextSize = (std::size_t{1} << 31) - 1;

    TIniDocument() = default;
    explicit TIniDocument(std::string bytes);
    explicit TIniDocument(std::string_view bytes) : TIniDocument(std::string(bytes)) {}
    explicit TIniDocument(const char* bytes) : TIniDocument(std::string(bytes)) {}

    // The value of a key, or none when the section or the key is missing.
    std::optional<std::string> Find(std::string_view section, std::string_view key) const;

    // Replaces a present key's value in place (everything up to its "=" kept),
    // or adds the key after the last key of its section, or the section and
    // the key at the end of the text. A CR or LF inside the value, a name or a
    // section name is written as a blank; a character outside the code page as
    // "?". New lines take the text's dominant line ending, CR LF in an empty one.
    void Set(std::string_view section, std::string_view key, std::string_view value);

    // The whole text, byte-order mark included.
    const std::string& Bytes() const { return bytes_; }

    // Whether the text is read and written in UTF-8 rather than Windows-1252.
    bool Utf8() const { return utf8_; }

    // What Find gives for a value once Set has written it here.
    std::string AsRead(std::string_view value) const;
    // Whether two names given by a caller name the same section or key here.
    bool SameName(std::string_view a, std::string_view b) const;

private:
    // An indexed line: its offset in bytes_, the top bit set for a header.
    using Entry = std::uint32_t;
    static constexpr Entry kHeader = Entry{1} << 31;
    static std::size_t Offset(Entry e) { return e & ~kHeader; }
    static bool IsHeader(Entry e) { return (e & kHeader) != 0; }

    std::string_view LineAt(std::size_t offset) const;  // without its ending
    std::optional<std::size_t> FindSection(std::string_view section) const;  // index of its header entry
    std::size_t SectionEnd(std::size_t header) const;  // index of the entry after its last key
    std::string_view DominantEnding() const;
    void CountEnding(std::string_view ending);
    // Puts text at offset in place of `removed` bytes; later entries move along.
    void Splice(std::size_t offset, std::size_t removed, std::string_view text, std::size_t firstMovedEntry);

    std::string bytes_;
    std::vector<Entry> entries_;   // headers, and the key lines that follow one, in file order
    std::vector<std::uint8_t> hashes_;  // a summary of each entry's name, to pass over most without decoding
    std::size_t begin_ = 0;        // after the byte-order mark
    std::array<std::size_t, 3> endings_{};  // lines ending CR LF, LF, CR
    bool utf8_ = false;
};

// The integer rule of the settings file: a text of more than two characters
// starting with "0x" or "0X" has those replaced by "$"; then leading blanks, and
// either an optional sign and decimal digits or "$" and hexadecimal digits, up
// to the end. A decimal value must fit 32 bits signed; a hexadecimal one of at
// most 32 bits is taken as its two's-complement value ("$FFFFFFFF" is -1).
// Anything else gives none.
std::optional<std::int32_t> ParseIniInteger(std::string_view text);

}  // namespace tresilva
