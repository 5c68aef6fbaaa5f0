/*
 * Turns the text of a layout file into a TLayout tree of objects, properties and typed values, or
 * throws ELayoutError naming the file and line. ParseLayout makes one Parser, whose Run first
 * checks that the whole text is UTF-8 and then parses a single root object by recursive descent.
 * ParseObject reads the heading, the properties and the child objects, and ParseValue picks the
 * integer, string, set, list, byte-block or asset reader by the value's first character. All
 * readers share pos_ and line_ and move through the text in one pass. line_ grows only in
 * NewLineAt, so every step that crosses a line end must go through it.
 */
#include "platform/data/LayoutParser.h"

#include "core/Text.h"
#include "platform/data/LayoutError.h"

#include <cstdio>
#include <limits>

namespace tresilva {

// A phrase naming the kind, with its article, for use in messages; the last return covers a kind
// value outside the listed ones.
const char* TLayoutValue::KindName() const {
    switch (kind) {
        case TLayoutValueKind::Integer: return "an integer";
        case TLayoutValueKind::String: return "a string";
        case TLayoutValueKind::Identifier: return "a word";
        case TLayoutValueKind::Set: return "a set";
        case TLayoutValueKind::StringList: return "a list of strings";
        case TLayoutValueKind::Binary: return "a block of bytes";
        case TLayoutValueKind::Asset: return "an asset";
    }
    return "a value";
}

namespace {

// Deeper nesting than any window needs; it keeps hostile input from
// exhausting the stack.
constexpr int kMaxDepth = 64;

// Only ASCII letters, digits and '_' form words, so any other byte, including the first byte of a
// multi-byte UTF-8 character, ends a word.
bool IsWordStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsWordChar(char c) { return IsWordStart(c) || (c >= '0' && c <= '9'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// ASCII-only comparison that ignores case, so "END", "End" and "end" all match the keyword, while
// bytes outside A to Z must match exactly.
bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Length of the valid UTF-8 sequence at text[i], or 0.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    // The decoded code is thrown away; only the length is used.
    char32_t code = 0;
    return core::DecodeUtf8(text, i, code);
}

class Parser {
public:
    Parser(std::string_view text, std::string file, const TAssetLookup& assets)
        : text_(text), file_(std::move(file)), assets_(assets) {}

    // The whole text is checked before any parsing, so a bad byte anywhere fails first. After the
    // root object only spaces and line ends may remain, so a second top-level object is an error.
    TLayout Run() {
        CheckEncoding();
        // Three leading bytes of a mark at the very start are stepped over so that the root object
        // may follow them.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
        SkipSpace();
        if (AtEnd()) Fail(line_, "empty layout: 'object' expected");
        TLayout layout;
        layout.root = ParseObject(0);
        SkipSpace();
        if (!AtEnd()) Fail(line_, "unexpected " + Describe() + " after the last 'end'");
        layout.file = file_;
        return layout;
    }

private:
    // Every error passes through here. Callers often pass the line where a construct began, so an
    // unterminated string or set is reported at its opening rather than at the end of the text.
    [[noreturn]] void Fail(int line, const std::string& message) const { throw ELayoutError(file_, line, message); }

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

    // The character at the current place, for messages.
    std::string Describe() const {
        if (AtEnd()) return "end of text";
        const char c = text_[pos_];
        if (c == '\r' || c == '\n') return "end of line";
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            char buffer[16];
            std::snprintf(buffer, sizeof buffer, "character #%d", static_cast<unsigned char>(c));
            return buffer;
        }
        const std::size_t n = SequenceLength(text_, pos_);
        return "'" + std::string(text_.substr(pos_, n ? n : 1)) + "'";
    }

    // Here line counts LF only, while line_ also counts a lone CR; the two agree for text with LF
    // or CR LF line ends.
    void CheckEncoding() {
        int line = 1;
        for (std::size_t i = 0; i < text_.size();) {
            if (text_[i] == '\n') ++line;
            const std::size_t n = SequenceLength(text_, i);
            if (n == 0) Fail(line, "the text is not valid UTF-8");
            i += n;
        }
    }

    void NewLineAt() {
        // Called on CR or LF; a CR LF pair counts once.
        if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
        ++pos_;
        ++line_;
    }

    void SkipSpace() {
        while (!AtEnd()) {
            const char c = text_[pos_];
            if (c == ' ' || c == '\t') ++pos_;
            else if (c == '\r' || c == '\n') NewLineAt();
            else break;
        }
    }

    // Unlike SkipSpace, this stays on the current line; the object heading uses only this, so
    // "object", the name and the class must share one line.
    void SkipBlanks() {
        while (!AtEnd() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    }

    std::string ReadWord() {
        const std::size_t start = pos_;
        while (!AtEnd() && IsWordChar(text_[pos_])) ++pos_;
        return std::string(text_.substr(start, pos_ - start));
    }

    // "object Name: TClass" sets both name and class, while "object TClass" sets only the class.
    // The depth check comes after "object" is read, so the error names that object's line; the
    // root is depth 0, so the 65th nested level fails.
    TLayoutObject ParseObject(int depth) {
        TLayoutObject object;
        object.line = line_;
        if (!IsWordStart(Peek()) || !SameWord(ReadWord(), "object")) Fail(object.line, "'object' expected");
        if (depth >= kMaxDepth) Fail(object.line, "objects nested too deeply");
        // The heading stands on one line.
        SkipBlanks();
        if (!IsWordStart(Peek())) Fail(line_, "object name or class expected, found " + Describe());
        std::string first = ReadWord();
        SkipBlanks();
        if (Peek() == ':') {
            ++pos_;
            SkipBlanks();
            if (!IsWordStart(Peek())) Fail(line_, "class name expected after '" + first + ":'");
            object.name = std::move(first);
            object.className = ReadWord();
        } else {
            object.className = std::move(first);
        }
        // Messages name an unnamed object by its class and a named one by its quoted name.
        const std::string title = object.name.empty() ? object.className : "'" + object.name + "'";

        for (;;) {
            SkipSpace();
            if (AtEnd()) Fail(object.line, "object " + title + " has no 'end'");
            const int line = line_;
            if (!IsWordStart(Peek())) Fail(line, "unexpected " + Describe() + " in object " + title);
            const std::size_t wordStart = pos_;
            std::string word = ReadWord();
            // "end" and "object" are tested before any property name is taken, so neither word can
            // name a property.
            if (SameWord(word, "end")) return object;
            if (SameWord(word, "object")) {
                // Rewind, so that the nested call reads "object" itself and records its own
                // starting line.
                pos_ = wordStart;
                object.children.push_back(ParseObject(depth + 1));
                continue;
            }
            std::string name = std::move(word);
            // Dotted names such as "Font.Size" are joined into one property name; no spaces may
            // stand around the dots, since nothing is skipped here.
            while (Peek() == '.') {
                ++pos_;
                if (!IsWordStart(Peek())) Fail(line, "property name expected after '" + name + ".'");
                name += "." + ReadWord();
            }
            // All properties of an object must come before its first child object.
            if (!object.children.empty()) Fail(line, "property '" + name + "' after a child object of " + title);
            // The '=' and the value may sit on later lines than the name, but the property keeps
            // the line of its name.
            SkipSpace();
            if (Peek() != '=') Fail(line_, "'=' expected after '" + name + "', found " + Describe());
            ++pos_;
            SkipSpace();
            object.properties.push_back({name, ParseValue(name), line});
        }
    }

    TLayoutValue ParseValue(const std::string& property) {
        TLayoutValue value;
        const char c = Peek();
        // The first character picks the kind: a digit, a sign or '$' starts an integer, a quote or
        // '#' a string, a letter a word, '[' a set, '(' a list of strings, '{' a block of bytes
        // and '@' an asset.
        if (IsDigit(c) || c == '-' || c == '+' || c == '$') {
            value.kind = TLayoutValueKind::Integer;
            value.integer = ParseInteger(property);
        } else if (c == '\'' || c == '#') {
            value.kind = TLayoutValueKind::String;
            value.text = ParseString();
        } else if (IsWordStart(c)) {
            // A value may start on the next line, but never with a keyword.
            const std::size_t start = pos_;
            value.kind = TLayoutValueKind::Identifier;
            value.text = ReadWord();
            if (SameWord(value.text, "end") || SameWord(value.text, "object")) {
                pos_ = start;
                Fail(line_, "value expected for '" + property + "', found '" + value.text + "'");
            }
        } else if (c == '[') {
            value.kind = TLayoutValueKind::Set;
            value.items = ParseSet();
        } else if (c == '(') {
            value.kind = TLayoutValueKind::StringList;
            value.items = ParseList();
        } else if (c == '{') {
            value.kind = TLayoutValueKind::Binary;
            value.bytes = ParseBinary();
        } else if (c == '@') {
            const int line = line_;
            ++pos_;
            SkipSpace();
            // An asset name is an ordinary string, so it may be joined with + across lines. With
            // an empty lookup every asset is missing, and the error names the line of the '@'.
            if (Peek() != '\'' && Peek() != '#') Fail(line_, "asset name expected after '@'");
            value.kind = TLayoutValueKind::Asset;
            value.text = ParseString();
            std::optional<std::vector<std::uint8_t>> bytes;
            if (assets_) bytes = assets_(value.text);
            if (!bytes) Fail(line, "asset '" + value.text + "' not found");
            value.bytes = std::move(*bytes);
        } else {
            Fail(line_, "value expected for '" + property + "', found " + Describe());
        }
        return value;
    }

    // A sign, then decimal digits or '$' and hex digits, so "-$10" gives -16. A letter, digit or
    // dot right after the digits makes the whole run malformed, so "12px" and "1.5" are rejected
    // whole rather than read as 12 and 1.
    std::int64_t ParseInteger(const std::string& property) {
        const int line = line_;
        const std::size_t start = pos_;
        bool negative = false;
        if (Peek() == '-' || Peek() == '+') {
            negative = Peek() == '-';
            ++pos_;
        }
        // Accumulated as a negative number, whose range is the larger one.
        std::int64_t value = 0;
        bool digits = false;
        bool overflow = false;
        if (Peek() == '$') {
            ++pos_;
            std::uint64_t u = 0;
            for (int d; !AtEnd() && (d = HexValue(text_[pos_])) >= 0; ++pos_) {
                digits = true;
                if (u > (std::numeric_limits<std::uint64_t>::max() >> 4)) overflow = true;
                u = (u << 4) | static_cast<std::uint64_t>(d);
            }
            if (!overflow && u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) overflow = true;
            // Hex digits are gathered unsigned and checked before each shift, so no bit is lost;
            // the result is then made negative to join the decimal path.
            value = overflow ? 0 : -static_cast<std::int64_t>(u);
        } else {
            for (; !AtEnd() && IsDigit(text_[pos_]); ++pos_) {
                digits = true;
                const int d = text_[pos_] - '0';
                // For example, "9223372036854775807" builds up to -9223372036854775807 and is
                // negated back at the end. "-9223372036854775808" reaches the minimum exactly and
                // is returned as it is.
                if (value < (std::numeric_limits<std::int64_t>::min() + d) / 10) overflow = true;
                if (!overflow) value = value * 10 - d;
            }
        }
        if (!digits || (!AtEnd() && (IsWordChar(text_[pos_]) || text_[pos_] == '.'))) {
            while (!AtEnd() && (IsWordChar(text_[pos_]) || text_[pos_] == '.' || text_[pos_] == '$')) ++pos_;
            Fail(line, "malformed number '" + std::string(text_.substr(start, pos_ - start)) + "' for '" + property + "'");
        }
        // Only the minimum has no positive counterpart, so "9223372036854775808" without a minus
        // reaches it and is out of range.
        if (!negative && value == std::numeric_limits<std::int64_t>::min()) overflow = true;
        if (overflow) Fail(line, "number out of range for '" + property + "'");
        return negative ? value : -value;
    }

    // One or more pieces ('quoted' or #code) side by side, joined by + across lines.
    std::string ParseString() {
        std::string out;
        for (;;) {
            if (Peek() != '\'' && Peek() != '#') Fail(line_, "string expected after '+', found " + Describe());
            while (Peek() == '\'' || Peek() == '#') {
                if (Peek() == '\'') ReadQuoted(out);
                else ReadCharCode(out);
            }
            // Look ahead past spaces and line ends for a '+'. If there is none, pos_ and line_ go
            // back, so the caller meets the line end itself and line_ counts it only once; 'ab' +
            // 'cd' gives abcd.
            const std::size_t savedPos = pos_;
            const int savedLine = line_;
            SkipSpace();
            if (Peek() == '+') {
                ++pos_;
                SkipSpace();
                continue;
            }
            pos_ = savedPos;
            line_ = savedLine;
            return out;
        }
    }

    // A doubled quote stands for one quote, so 'It''s' gives It's; a string may not run past the
    // end of its line.
    void ReadQuoted(std::string& out) {
        const int line = line_;
        ++pos_;
        for (;;) {
            if (AtEnd() || text_[pos_] == '\r' || text_[pos_] == '\n') Fail(line, "unterminated string");
            const char c = text_[pos_++];
            if (c == '\'') {
                if (Peek() != '\'') return;
                ++pos_;
            }
            out += c;
        }
    }

    // '#' is followed by decimal digits, or by '$' and hex digits, and the code is appended as
    // UTF-8. Once the code passes 0x10FFFF it is held at 0x110000, so a long run of digits cannot
    // wrap the 32-bit sum back into range; surrogate codes are rejected as well.
    void ReadCharCode(std::string& out) {
        const int line = line_;
        const std::size_t start = pos_;
        ++pos_;
        std::uint32_t code = 0;
        bool digits = false;
        bool tooBig = false;
        if (Peek() == '$') {
            ++pos_;
            for (int d; !AtEnd() && (d = HexValue(text_[pos_])) >= 0; ++pos_) {
                digits = true;
                code = code * 16 + static_cast<std::uint32_t>(d);
                tooBig = tooBig || code > 0x10FFFF;
                if (tooBig) code = 0x110000;
            }
        } else {
            for (; !AtEnd() && IsDigit(text_[pos_]); ++pos_) {
                digits = true;
                code = code * 10 + static_cast<std::uint32_t>(text_[pos_] - '0');
                tooBig = tooBig || code > 0x10FFFF;
                if (tooBig) code = 0x110000;
            }
        }
        if (!digits) Fail(line, "character code expected after '#'");
        if (tooBig || (code >= 0xD800 && code <= 0xDFFF)) Fail(line, "no character has the code " + std::string(text_.substr(start, pos_ - start)));
        core::AppendUtf8(out, code);
    }

    // An empty set "[]" is allowed but a trailing comma as in "[a,]" is not; elements may span
    // lines, and the unterminated error names the line of the '['.
    std::vector<std::string> ParseSet() {
        const int line = line_;
        ++pos_;
        std::vector<std::string> items;
        SkipSpace();
        if (Peek() == ']') {
            ++pos_;
            return items;
        }
        for (;;) {
            SkipSpace();
            if (AtEnd()) Fail(line, "unterminated set");
            if (!IsWordStart(Peek())) Fail(line_, "set element expected, found " + Describe());
            items.push_back(ReadWord());
            SkipSpace();
            if (Peek() == ',') {
                ++pos_;
                continue;
            }
            if (Peek() == ']') {
                ++pos_;
                return items;
            }
            if (AtEnd()) Fail(line, "unterminated set");
            Fail(line_, "',' or ']' expected in set, found " + Describe());
        }
    }

    // Strings in a list stand side by side without separators: ('a' 'b') gives two items, while
    // ('a' + 'b') gives the one item ab.
    std::vector<std::string> ParseList() {
        const int line = line_;
        ++pos_;
        std::vector<std::string> items;
        for (;;) {
            SkipSpace();
            if (AtEnd()) Fail(line, "unterminated list");
            if (Peek() == ')') {
                ++pos_;
                return items;
            }
            if (Peek() != '\'' && Peek() != '#') Fail(line_, "string expected in list, found " + Describe());
            items.push_back(ParseString());
        }
    }

    // Hex digits pair up into bytes. Spaces and line ends may fall anywhere, even between the two
    // digits of a byte, so "{0 A}" gives the byte 0x0A; high holds the first digit of an open
    // pair, or -1 when there is none.
    std::vector<std::uint8_t> ParseBinary() {
        const int line = line_;
        ++pos_;
        std::vector<std::uint8_t> bytes;
        int high = -1;
        for (;;) {
            if (AtEnd()) Fail(line, "unterminated block of bytes");
            const char c = text_[pos_];
            if (c == '}') {
                ++pos_;
                break;
            }
            if (c == ' ' || c == '\t') {
                ++pos_;
                continue;
            }
            if (c == '\r' || c == '\n') {
                NewLineAt();
                continue;
            }
            const int d = HexValue(c);
            if (d < 0) Fail(line_, "unexpected " + Describe() + " in block of bytes");
            ++pos_;
            if (high < 0) {
                high = d;
            } else {
                bytes.push_back(static_cast<std::uint8_t>(high * 16 + d));
                high = -1;
            }
        }
        if (high >= 0) Fail(line, "odd number of hexadecimal digits in block of bytes");
        return bytes;
    }

    // text_ is only a view and assets_ is a reference, so both must outlive the parser, which
    // lasts for one ParseLayout call.
    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    std::string file_;
    const TAssetLookup& assets_;
};

}  // namespace

TLayout ParseLayout(std::string_view text, std::string file, const TAssetLookup& assets) {
    return Parser(text, std::move(file), assets).Run();
}

}  // namespace tresilva
