// Settings-file text, in memory: parse it, read every key of every section,
// then set keys as a save does and check that the new text reads back as
// written, keeps its encoding and leaves every other key as it was.
#include "platform/data/Cp1252.h"
#include "platform/data/IniDocument.h"

#include "tests/fuzz/FuzzSeeds.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

const std::string kSection = "Propri\xC3\xA9t\xC3\xA9s";

// A value as it reads back once written.
std::string Expected(const std::string& value, bool utf8) {
    std::string bytes = utf8 ? tresilva::WellFormedUtf8(value) : tresilva::Utf8ToCp1252(value);
    for (char& c : bytes) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    const std::size_t b = bytes.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    const std::size_t e = bytes.find_last_not_of(" \t");
    bytes = bytes.substr(b, e - b + 1);
    return utf8 ? bytes : tresilva::Cp1252ToUtf8(bytes.substr(0, tresilva::TIniDocument::kMaxValueLength));
}

bool SameName(const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

// The names of every key as a reader sees them, in file order, with their
// section (only the first section of a name is read): the fuzz target's own
// walk of the lines, so that a key the document fails to find is caught.
std::vector<std::pair<std::string, std::string>> KeysOf(const std::string& bytes, bool utf8) {
    const auto decode = [utf8](std::string_view s) {
        return utf8 ? tresilva::Utf8OrCp1252ToUtf8(s) : tresilva::Cp1252ToUtf8(s);
    };
    const auto trim = [](std::string_view s) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
        return s;
    };
    std::vector<std::pair<std::string, std::string>> keys;
    std::optional<std::string> section;
    std::vector<std::string> sections;
    std::string_view text = bytes;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end);
        if (text.substr(0, 2) == "\r\n") text.remove_prefix(2);
        else if (!text.empty()) text.remove_prefix(1);
        const std::string_view trimmed = trim(line);
        if (trimmed.empty() || trimmed.front() == ';') continue;
        if (trimmed.front() == '[') {
            std::string_view name = trimmed.substr(1);
            name = trim(name.substr(0, name.find(']')));
            section = decode(name);
            for (const auto& seen : sections) {
                if (SameName(seen, *section)) section.reset();
            }
            if (section) sections.push_back(*section);
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!section || equals == std::string_view::npos || trim(line.substr(0, equals)).empty()) continue;
        keys.emplace_back(*section, decode(trim(line.substr(0, equals))));
    }
    return keys;
}


}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    tresilva::fuzz::AddSeeds(argc, argv, "ini.dict", "settings.ini");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const tresilva::TIniDocument document(bytes);
    if (document.Bytes() != bytes) std::abort();  // reading alone changes nothing
    const auto keys = KeysOf(bytes, document.Utf8());
    for (const auto& [section, key] : keys) {
        const auto value = document.Find(section, key);
        if (!value) std::abort();  // every key line is found
        (void)tresilva::ParseIniInteger(*value);
    }

    // A save: two keys of the settings section, one from the input.
    tresilva::TIniDocument saved = document;
    const std::string value = bytes.substr(0, 64);
    saved.Set(kSection, "USD", value);
    saved.Set(kSection, "arrondir", "1");
    const tresilva::TIniDocument reread(saved.Bytes());
    if (reread.Utf8() != document.Utf8()) std::abort();  // a save keeps the file's encoding
    if (reread.Find(kSection, "usd") != Expected(value, document.Utf8())) std::abort();
    if (reread.Find(kSection, "ARRONDIR") != "1") std::abort();
    for (const auto& [section, key] : keys) {
        if (SameName(section, kSection)) continue;
        if (reread.Find(section, key) != document.Find(section, key)) std::abort();
    }
    return 0;
}
