// Settings-file text, in memory: parse it, read every key of every section,
// then set keys as a save does and check that the new text reads back as
// written, keeps its encoding and leaves every other key as it was.
#include "platform/data/Cp1252.h"
#include "platform/data/IniDocument.h"

#include "tests/fuzz/FuzzSeeds.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <string>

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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    tresilva::fuzz::AddSeeds(argc, argv, "ini.dict", "settings.ini");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const tresilva::TIniDocument document(bytes);
    if (document.Bytes() != bytes) std::abort();  // reading alone changes nothing
    for (const std::string& section : document.Sections()) {
        for (const std::string& key : document.Keys(section)) {
            const auto value = document.Find(section, key);
            if (!value) std::abort();  // every listed key is found
            (void)tresilva::ParseIniInteger(*value);
        }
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
    for (const std::string& section : document.Sections()) {
        if (SameName(section, kSection)) continue;
        for (const std::string& key : document.Keys(section)) {
            if (reread.Find(section, key) != document.Find(section, key)) std::abort();
        }
    }
    return 0;
}
