#include "platform/data/IniDocument.h"

#include "platform/data/AsciiCase.h"
#include "platform/data/Cp1252.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace tresilva {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Section name of a header line, or none for any other line.
std::optional<std::string_view> HeaderName(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    line.remove_prefix(1);
    const auto close = line.find(']');
    if (close != std::string_view::npos) line = line.substr(0, close);
    return Trim(line);
}

enum class LineKind { kHeader, kKey, kOther };

// A header, a key line (when it stands in a section), or anything else.
LineKind Classify(std::string_view line) {
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == ';') return LineKind::kOther;
    if (trimmed.front() == '[') return LineKind::kHeader;
    const auto equals = line.find('=');
    if (equals == std::string_view::npos || Trim(line.substr(0, equals)).empty()) return LineKind::kOther;
    return LineKind::kKey;
}

// The position of the first `c` in bytes[from, to), or `to`.
std::size_t FindByte(std::string_view bytes, std::size_t from, std::size_t to, char c) {
    if (from >= to) return to;
    const void* found = std::memchr(bytes.data() + from, c, to - from);
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data()) : to;
}

// The line ending at `at`: "\r\n", "\n", "\r", or "" where no line ends.
std::string_view EndingAt(std::string_view bytes, std::size_t at) {
    if (at >= bytes.size()) return "";
    if (bytes[at] == '\n') return "\n";
    if (bytes[at] != '\r') return "";
    return at + 1 < bytes.size() && bytes[at + 1] == '\n' ? "\r\n" : "\r";
}

// Eight bytes as one word, and the words of eight LF and of four CR LF.
std::uint64_t Word(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}
const std::uint64_t kLfWord = Word("\n\n\n\n\n\n\n\n");
const std::uint64_t kCrLfWord = Word("\r\n\r\n\r\n\r\n");

bool IsAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A one-byte summary of a name that lets a search pass over the lines that
// cannot match without decoding them: 1..255 from the ASCII letters folded,
// or kNotAscii for a name holding another byte (which may fold to anything).
constexpr std::uint8_t kNotAscii = 0;

std::uint8_t NameHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (const char c : name) {
        if (static_cast<unsigned char>(c) >= 0x80) return kNotAscii;
        h = (h ^ static_cast<unsigned char>(AsciiLower(c))) * 16777619u;
    }
    return static_cast<std::uint8_t>(1 + h % 255);
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Bytes of the file as UTF-8 text, and text given by the caller as the file's
// bytes, in the file's encoding.
std::string ToUtf8(std::string_view bytes, bool utf8) { return utf8 ? Utf8OrCp1252ToUtf8(bytes) : Cp1252ToUtf8(bytes); }
std::string FromUtf8(std::string_view text, bool utf8) { return utf8 ? WellFormedUtf8(text) : Utf8ToCp1252(text); }
QString Decode(std::string_view bytes, bool utf8) { return QString::fromStdString(ToUtf8(bytes, utf8)); }

// What a name or value given by the caller becomes in the file: encoded, on
// one line.
std::string ToLine(std::string_view text, bool utf8) {
    std::string bytes = FromUtf8(text, utf8);
    for (char& c : bytes) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return bytes;
}

// Compares a name of the file with one given by the caller, after passing the
// caller's name through the file's encoding, so a name with a character
// outside the code page matches what writing it produced.
class Name {
public:
    Name(std::string_view utf8, bool fileUtf8)
        : utf8_(fileUtf8), bytes_(Trim(ToLine(utf8, fileUtf8))), ascii_(IsAscii(bytes_)), folded_(Decode(bytes_, fileUtf8)) {
        // A name of the file can match only if its summary is this one's (an
        // ASCII name folds to ASCII) or it is not ASCII itself; a name whose
        // folding is not ASCII matches no ASCII name at all.
        const QString folding = folded_.toCaseFolded();
        const bool asciiFolding = std::all_of(folding.begin(), folding.end(), [](QChar c) { return c.unicode() < 0x80; });
        hash_ = asciiFolding ? NameHash(folding.toStdString()) : kNotAscii;
    }
    bool MayMatch(std::uint8_t hash) const { return hash == hash_ || hash == kNotAscii; }
    bool Matches(std::string_view fileBytes) const {
        // Between two ASCII names Unicode folding is ASCII folding; any other
        // byte may fold to an ASCII letter (the Kelvin sign to "k").
        if (ascii_ && IsAscii(fileBytes)) return SameText(fileBytes, bytes_);
        return Decode(fileBytes, utf8_).compare(folded_, Qt::CaseInsensitive) == 0;
    }
    const std::string& Bytes() const { return bytes_; }

private:
    bool utf8_;
    std::string bytes_;
    bool ascii_;
    QString folded_;
    std::uint8_t hash_;
};

// A value as read: cut to its first kMaxValueLength characters.
std::string ValueText(std::string_view bytes, bool utf8) {
    if (!utf8) return Cp1252ToUtf8(bytes.substr(0, TIniDocument::kMaxValueLength));  // a byte is a character
    // A character takes at most four bytes, so the cut text decodes alike.
    std::string text = Utf8OrCp1252ToUtf8(bytes.substr(0, 4 * TIniDocument::kMaxValueLength));
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && characters++ == TIniDocument::kMaxValueLength) {
            text.resize(i);
            break;
        }
    }
    return text;
}

}  // namespace

TIniDocument::TIniDocument(std::string bytes) : bytes_(std::move(bytes)) {
    if (bytes_.size() > kMaxTextSize) throw std::length_error("settings text too long");
    if (std::string_view(bytes_).substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        begin_ = kByteOrderMark.size();
        utf8_ = true;
    }
    // Every indexed line holds a "[" or a "=": sized once, and a file of
    // line breaks reserves nothing.
    const auto indexed = static_cast<std::size_t>(std::count(bytes_.begin(), bytes_.end(), '[') +
                                                  std::count(bytes_.begin(), bytes_.end(), '='));
    entries_.reserve(indexed);
    hashes_.reserve(indexed);

    // One pass, byte by byte where lines are short and with memchr where they
    // are long. The next LF and CR past a long stretch are kept, each searched
    // for again only once passed, so the pass stays linear whatever the endings.
    const char* const d = bytes_.data();
    const std::size_t size = bytes_.size();
    std::size_t nextLf = 0, nextCr = 0;
    const auto lineEnd = [&](std::size_t from) {
        const std::size_t stop = std::min(size, from + 32);
        for (std::size_t i = from; i < stop; ++i) {
            if (d[i] == '\n' || d[i] == '\r') return i;
        }
        if (stop == size) return size;
        if (nextLf < stop) nextLf = FindByte(bytes_, stop, size, '\n');
        if (nextCr < stop) nextCr = FindByte(bytes_, stop, size, '\r');
        return std::min(nextLf, nextCr);
    };
    std::array<std::size_t, 3> endings{};  // CR LF, LF, CR
    bool inSection = false;
    bool decided = utf8_;
    std::size_t pos = begin_;
    while (pos < size) {
        // Runs of empty lines, eight bytes at a time.
        if (d[pos] == '\n') {
            std::size_t run = pos;
            while (run + 8 <= size && Word(d + run) == kLfWord) run += 8;
            while (run < size && d[run] == '\n') ++run;
            endings[1] += run - pos;
            pos = run;
            continue;
        }
        if (d[pos] == '\r' && pos + 1 < size && d[pos + 1] == '\n') {
            std::size_t run = pos;
            while (run + 8 <= size && Word(d + run) == kCrLfWord) run += 8;
            while (run + 1 < size && d[run] == '\r' && d[run + 1] == '\n') run += 2;
            endings[0] += (run - pos) / 2;
            pos = run;
            continue;
        }
        std::size_t i = pos;
        while (i < size && IsBlank(d[i])) ++i;
        std::size_t end = i;
        if (i == size || d[i] == '\n' || d[i] == '\r') {
            // a blank line
        } else if (d[i] == '[') {
            end = lineEnd(i);
            const std::string_view name = *HeaderName(std::string_view(d + pos, end - pos));
            entries_.push_back(static_cast<Entry>(pos) | kHeader);
            hashes_.push_back(NameHash(name));
            inSection = true;
            if (!decided && !IsAscii(name)) {
                utf8_ = IsWellFormedUtf8(name);
                decided = true;
            }
        } else if (d[i] == ';') {
            end = lineEnd(i);
        } else {
            // Up to the first "=" byte by byte: names are short.
            std::size_t equals = i;
            while (equals < size && d[equals] != '=' && d[equals] != '\n' && d[equals] != '\r') ++equals;
            end = equals;
            if (equals < size && d[equals] == '=') {
                const std::string_view name = Trim(std::string_view(d + pos, equals - pos));
                if (inSection && !name.empty()) {
                    entries_.push_back(static_cast<Entry>(pos));
                    hashes_.push_back(NameHash(name));
                }
                end = lineEnd(equals);
            }
        }
        if (end >= size) break;
        if (d[end] == '\n') {
            ++endings[1];
            pos = end + 1;
        } else if (end + 1 < size && d[end + 1] == '\n') {
            ++endings[0];
            pos = end + 2;
        } else {
            ++endings[2];
            pos = end + 1;
        }
    }
    endings_ = endings;
}

std::string_view TIniDocument::LineAt(std::size_t offset) const {
    const std::size_t lf = FindByte(bytes_, offset, bytes_.size(), '\n');
    return std::string_view(bytes_).substr(offset, FindByte(bytes_, offset, lf, '\r') - offset);
}

std::optional<std::size_t> TIniDocument::FindSection(std::string_view section) const {
    const Name wanted(section, utf8_);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (IsHeader(entries_[i]) && wanted.MayMatch(hashes_[i]) &&
            wanted.Matches(*HeaderName(LineAt(Offset(entries_[i]))))) {
            return i;
        }
    }
    return std::nullopt;
}

std::size_t TIniDocument::SectionEnd(std::size_t header) const {
    std::size_t i = header + 1;
    while (i < entries_.size() && !IsHeader(entries_[i])) ++i;
    return i;
}

std::optional<std::string> TIniDocument::Find(std::string_view section, std::string_view key) const {
    const auto header = FindSection(section);
    if (!header) return std::nullopt;
    const Name wanted(key, utf8_);
    for (std::size_t i = *header + 1; i < entries_.size() && !IsHeader(entries_[i]); ++i) {
        if (!wanted.MayMatch(hashes_[i])) continue;
        // The "=" of a key line comes before its end: the rest of a long line
        // is looked at only for the key asked for.
        const std::size_t start = Offset(entries_[i]);
        const std::size_t equals = FindByte(bytes_, start, bytes_.size(), '=');
        if (!wanted.Matches(Trim(std::string_view(bytes_).substr(start, equals - start)))) continue;
        return ValueText(Trim(LineAt(equals + 1)), utf8_);
    }
    return std::nullopt;
}

std::string_view TIniDocument::DominantEnding() const {
    const auto [crlf, lf, cr] = endings_;
    if (lf > crlf && lf >= cr) return "\n";
    if (cr > crlf && cr > lf) return "\r";
    return "\r\n";
}

void TIniDocument::CountEnding(std::string_view ending) {  // of a line Set adds
    const std::size_t index = ending == "\r\n" ? 0 : ending == "\n" ? 1 : ending == "\r" ? 2 : 3;
    if (index < endings_.size()) ++endings_[index];
}

void TIniDocument::Splice(std::size_t offset, std::size_t removed, std::string_view text, std::size_t firstMovedEntry) {
    if (bytes_.size() - removed + text.size() > kMaxTextSize) throw std::length_error("settings text too long");
    bytes_.replace(offset, removed, text);
    const std::size_t delta = text.size() - removed;  // wraps for a shorter text, and wraps back when added
    for (std::size_t i = firstMovedEntry; i < entries_.size(); ++i) {
        entries_[i] = static_cast<Entry>(Offset(entries_[i]) + delta) | (entries_[i] & kHeader);
    }
}

void TIniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
    const std::string bytes = ToLine(value, utf8_);
    const Name keyName(key, utf8_);
    const std::string_view ending = DominantEnding();
    const std::string keyLine = keyName.Bytes() + "=" + bytes;

    const auto header = FindSection(section);
    if (header) {
        const std::size_t end = SectionEnd(*header);
        for (std::size_t i = *header + 1; i < end; ++i) {
            if (!keyName.MayMatch(hashes_[i])) continue;
            const std::size_t start = Offset(entries_[i]);
            const std::size_t equals = FindByte(bytes_, start, bytes_.size(), '=');
            if (keyName.Matches(Trim(std::string_view(bytes_).substr(start, equals - start)))) {
                Splice(equals + 1, LineAt(equals + 1).size(), bytes, i + 1);
                return;
            }
        }
    }

    // New lines: the key after the last key of its section (or its header), or
    // the section and the key at the end of the text. A last line without an
    // ending gets one first.
    std::size_t at = bytes_.size();
    std::size_t firstMoved = entries_.size();
    if (header) {
        firstMoved = SectionEnd(*header);
        const std::size_t last = Offset(entries_[firstMoved - 1]);
        at = last + LineAt(last).size();
        at += EndingAt(bytes_, at).size();
    }
    std::string text;
    if (at > begin_ && at == bytes_.size() && bytes_.back() != '\n' && bytes_.back() != '\r') {
        text += ending;
        CountEnding(ending);
    }
    std::vector<std::pair<std::size_t, std::string_view>> added;  // offset in text, line
    std::string headerLine;
    if (!header) {
        headerLine = "[" + Name(section, utf8_).Bytes() + "]";
        added.emplace_back(text.size(), headerLine);
        text += headerLine;
        text += ending;
        CountEnding(ending);
    }
    added.emplace_back(text.size(), keyLine);
    text += keyLine;
    text += ending;
    CountEnding(ending);
    Splice(at, 0, text, firstMoved);

    // Index the new lines as a parse of the text would.
    std::vector<Entry> entries;
    std::vector<std::uint8_t> hashes;
    for (const auto& [offset, line] : added) {
        const LineKind kind = Classify(line);
        if (kind == LineKind::kHeader) {
            entries.push_back(static_cast<Entry>(at + offset) | kHeader);
            hashes.push_back(NameHash(*HeaderName(line)));
        } else if (kind == LineKind::kKey) {
            entries.push_back(static_cast<Entry>(at + offset));
            hashes.push_back(NameHash(Trim(line.substr(0, line.find('=')))));
        }
    }
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(firstMoved), entries.begin(), entries.end());
    hashes_.insert(hashes_.begin() + static_cast<std::ptrdiff_t>(firstMoved), hashes.begin(), hashes.end());
}

std::string TIniDocument::AsRead(std::string_view value) const { return ValueText(Trim(ToLine(value, utf8_)), utf8_); }

bool TIniDocument::SameName(std::string_view a, std::string_view b) const {
    return Name(a, utf8_).Matches(Name(b, utf8_).Bytes());
}

std::optional<std::int32_t> ParseIniInteger(std::string_view text) {
    std::string s(text);
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) s = "$" + s.substr(2);
    std::string_view v = s;
    while (!v.empty() && IsBlank(v.front())) v.remove_prefix(1);
    if (v.empty()) return std::nullopt;

    if (v.front() == '$') {
        v.remove_prefix(1);
        if (v.empty()) return std::nullopt;
        std::uint64_t value = 0;
        for (char c : v) {
            int digit;
            if (c >= '0' && c <= '9') digit = c - '0';
            else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            else return std::nullopt;
            value = value * 16 + static_cast<std::uint64_t>(digit);
            if (value > 0xFFFFFFFFu) return std::nullopt;
        }
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }

    bool negative = false;
    if (v.front() == '+' || v.front() == '-') {
        negative = v.front() == '-';
        v.remove_prefix(1);
    }
    if (v.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : v) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > 2147483647LL) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace tresilva
