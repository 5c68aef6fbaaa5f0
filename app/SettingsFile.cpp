#include "app/SettingsFile.h"

#include <array>
#include <optional>
#include <utility>

#include "platform/data/IniFile.h"

namespace tresilva {

namespace {

constexpr const char* kSection = "Propri\xC3\xA9t\xC3\xA9s";
// In the order they are read and written.
constexpr std::array<const char*, 6> kKeys = {"arrondir", "monnaie", "USD", "GBP", "JPY", "apropos"};

}  // namespace

core::Settings ReadSettingsFile(const std::string& fileName, char separator, SettingsSeen* seen) {
    const TIniFile ini(fileName);
    if (seen) {
        for (std::size_t i = 0; i < kKeys.size(); ++i) {
            (*seen)[i] = ini.ValueExists(kSection, kKeys[i]) ? std::optional(ini.ReadString(kSection, kKeys[i], ""))
                                                             : std::nullopt;
        }
    }
    core::Settings s;
    s.rounding = ini.ReadBool(kSection, "arrondir", false);
    s.currencyPosition = ini.ReadInteger(kSection, "monnaie", core::kEUR - 1);
    s.usd = ini.ReadString(kSection, "USD", core::DefaultRateText(core::kUSD, separator));
    s.gbp = ini.ReadString(kSection, "GBP", core::DefaultRateText(core::kGBP, separator));
    s.jpy = ini.ReadString(kSection, "JPY", core::DefaultRateText(core::kJPY, separator));
    s.aboutOff = ini.ReadBool(kSection, "apropos", false);
    return s;
}

void WriteSettingsFile(const std::string& fileName, const core::Settings& settings, const core::Settings* loaded,
                       const SettingsSeen* seen) {
    const auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
    // Each key's text as written, and whether this run changed its setting.
    const std::array<std::pair<std::string, bool>, 6> keys = {{
        {flag(settings.rounding), !loaded || settings.rounding != loaded->rounding},
        {std::to_string(settings.currencyPosition), !loaded || settings.currencyPosition != loaded->currencyPosition},
        {settings.usd, !loaded || settings.usd != loaded->usd},
        {settings.gbp, !loaded || settings.gbp != loaded->gbp},
        {settings.jpy, !loaded || settings.jpy != loaded->jpy},
        {flag(settings.aboutOff), !loaded || settings.aboutOff != loaded->aboutOff},
    }};
    TIniFile ini(fileName);
    ini.BeginUpdate();
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        const auto& [text, changed] = keys[i];
        if (changed || !seen) ini.WriteString(kSection, kKeys[i], text);
        else ini.WriteStringIfUnchanged(kSection, kKeys[i], text, (*seen)[i]);
    }
    ini.EndUpdate();
}

// The same test as the settings file's own refusal to write over a place:
// what a link finally names must be a regular file within the cap. A link
// that names nothing yet is usable (the save creates its target).
bool SettingsFileUnusable(const std::string& fileName) { return TIniFile(fileName).Unusable(); }

}  // namespace tresilva
