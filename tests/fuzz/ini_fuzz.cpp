// Settings-file text, in memory: parse it, read keys of its sections, then set
// keys as a save does and check that the new text reads back as written, keeps
// its encoding and leaves the other keys as they were.
//
// The keys checked are a sample, found by a walk of the text's lines here: a
// look-up scans the text, so checking every key would make a long input cost
// the square of its length, and the run would spend its time there instead of
// on new inputs.
#include "platform/data/Cp1252.h"
#include "platform/data/IniDocument.h"

#include "tests/fuzz/FuzzSeeds.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

const std::string kSection = "Propri\xC3\xA9t\xC3\xA9s";
constexpr std::size_t kSampledKeys = 3;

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

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

struct SectionKey {
    std::string section, key;  // UTF-8, as a caller names them
};

// The keys of the text as the reader's rules find them: a line "[name]" opens a
// section; in it a line holding "=", not starting with ";" or "[", is a key named
// by what comes before its first "=". Only sections that are the first of their
// name count (a look-up finds that one); a sample of their keys, spread over the text.
std::vector<SectionKey> SampledKeys(std::string_view bytes, bool utf8) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    const auto toUtf8 = [utf8](std::string_view b) {
        return utf8 ? tresilva::Utf8OrCp1252ToUtf8(b) : tresilva::Cp1252ToUtf8(b);
    };
    struct Found {
        std::string_view section, key;  // the file's bytes
    };
    std::vector<Found> keys;
    std::set<QString> sections;  // case-folded
    std::optional<std::string_view> section;  // none: before any header, or in a repeated section
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = bytes.size();
        const std::string_view line = bytes.substr(start, end - start);
        start = end + (bytes.substr(end, 2) == "\r\n" ? 2 : 1);
        const std::string_view trimmed = Trim(line);
        if (!trimmed.empty() && trimmed.front() == '[') {
            std::string_view name = trimmed.substr(1);
            name = Trim(name.substr(0, name.find(']')));
            if (sections.insert(QString::fromStdString(toUtf8(name)).toCaseFolded()).second) section = name;
            else section.reset();
            continue;
        }
        if (!section || trimmed.empty() || trimmed.front() == ';') continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view name = Trim(line.substr(0, equals));
        if (!name.empty()) keys.push_back({*section, name});
    }
    std::vector<SectionKey> sample;
    const std::size_t n = std::min(keys.size(), kSampledKeys);
    for (std::size_t i = 0; i < n; ++i) {
        const Found& k = keys[n < 2 ? 0 : i * (keys.size() - 1) / (n - 1)];
        sample.push_back({toUtf8(k.section), toUtf8(k.key)});
    }
    return sample;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Room for a line longer than the longest value read (1023 characters), no more.
    tresilva::fuzz::AddSeeds(argc, argv, "ini.dict", "settings.ini", 1100);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    tresilva::TIniDocument document(bytes);
    if (document.Bytes() != bytes) std::abort();  // reading alone changes nothing
    const std::vector<SectionKey> keys = SampledKeys(bytes, document.Utf8());
    std::vector<std::string> values;
    for (const SectionKey& k : keys) {
        const auto value = document.Find(k.section, k.key);
        if (!value) std::abort();  // every key of the text is found
        (void)tresilva::ParseIniInteger(*value);
        values.push_back(*value);
    }

    // A save: two keys of the settings section, one from the input.
    const bool utf8 = document.Utf8();
    tresilva::TIniDocument& saved = document;  // what was read is kept above
    const std::string value = bytes.substr(0, 64);
    saved.Set(kSection, "USD", value);
    saved.Set(kSection, "arrondir", "1");
    const tresilva::TIniDocument reread(saved.Bytes());
    if (reread.Utf8() != utf8) std::abort();  // a save keeps the file's encoding
    if (reread.Find(kSection, "usd") != Expected(value, utf8)) std::abort();
    if (reread.Find(kSection, "ARRONDIR") != "1") std::abort();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (SameName(keys[i].section, kSection)) continue;
        if (reread.Find(keys[i].section, keys[i].key) != values[i]) std::abort();
    }
    return 0;
}
