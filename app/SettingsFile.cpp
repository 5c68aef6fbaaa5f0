#include "app/SettingsFile.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/data/IniFile.h"

namespace tresilva {

namespace {

constexpr const char* kSection = "Propri\xC3\xA9t\xC3\xA9s";

}  // namespace

core::Settings ReadSettingsFile(const std::string& fileName, char separator) {
    const TIniFile ini(fileName);
    core::Settings s;
    s.rounding = ini.ReadBool(kSection, "arrondir", false);
    s.currencyPosition = ini.ReadInteger(kSection, "monnaie", core::kEUR - 1);
    s.usd = ini.ReadString(kSection, "USD", core::DefaultRateText(core::kUSD, separator));
    s.gbp = ini.ReadString(kSection, "GBP", core::DefaultRateText(core::kGBP, separator));
    s.jpy = ini.ReadString(kSection, "JPY", core::DefaultRateText(core::kJPY, separator));
    s.aboutOff = ini.ReadBool(kSection, "apropos", false);
    return s;
}

void WriteSettingsFile(const std::string& fileName, const core::Settings& settings) {
    TIniFile ini(fileName);
    ini.BeginUpdate();
    ini.WriteBool(kSection, "arrondir", settings.rounding);
    ini.WriteInteger(kSection, "monnaie", settings.currencyPosition);
    ini.WriteString(kSection, "USD", settings.usd);
    ini.WriteString(kSection, "GBP", settings.gbp);
    ini.WriteString(kSection, "JPY", settings.jpy);
    ini.WriteBool(kSection, "apropos", settings.aboutOff);
    ini.EndUpdate();
}

// The same test as the settings file's own refusal to write over a place:
// what a link finally names must be a regular file within the cap. A link
// that names nothing yet is usable (the save creates its target).
bool SettingsFileUnusable(const std::string& fileName) {
    const TIniFile ini(fileName);
    struct stat st {};
    if (::lstat(ini.Path().c_str(), &st) != 0) return false;  // nothing there
    if (::stat(ini.Path().c_str(), &st) != 0) return errno != ENOENT;
    return !S_ISREG(st.st_mode) || static_cast<std::uintmax_t>(st.st_size) > TIniFile::kMaxFileSize;
}

}  // namespace tresilva
