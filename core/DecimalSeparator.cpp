/*
 * Chooses the decimal separator from the environment. The first non-empty value of LC_ALL,
 * LC_NUMERIC and LANG names the locale, and the C-like names give ',' at once. Any other name is
 * looked up through a replaceable function, whose answer counts only when it is '.'.
 */
#include "core/DecimalSeparator.h"

#include <cstdlib>
#include <locale>
#include <stdexcept>

namespace tresilva::core {

std::string NumericLocaleName(std::string_view lcAll, std::string_view lcNumeric, std::string_view lang) {
    for (const std::string_view v : {lcAll, lcNumeric, lang}) {
        if (!v.empty()) return std::string(v);
    }
    return "C";
}

std::optional<char> InstalledDecimalPoint(const std::string& localeName) {
    try {
        // Throws std::runtime_error when the C library has no locale of that name.
        const std::locale locale(localeName.c_str());
        return std::use_facet<std::numpunct<char>>(locale).decimal_point();
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

char SeparatorOfLocale(const std::string& localeName, DecimalPointLookup decimalPoint) {
    // compare(0, 2, "C.") is zero only for names that begin with those two characters, such as
    // "C.UTF-8"; a lone "C" is caught by the first test.
    if (localeName == "C" || localeName == "POSIX" || localeName.compare(0, 2, "C.") == 0) return ',';
    const std::optional<char> point = decimalPoint(localeName);
    // An empty optional compares unequal to '.', so a locale that fails to load gives ',' just as
    // a locale whose point is some third character does.
    return point == '.' ? '.' : ',';
}

char DecimalSeparatorFor(std::string_view lcAll, std::string_view lcNumeric, std::string_view lang) {
    return SeparatorOfLocale(NumericLocaleName(lcAll, lcNumeric, lang));
}

char RegionalDecimalSeparator() {
    const auto env = [](const char* name) -> std::string_view {
        const char* value = std::getenv(name);
        // An unset variable becomes an empty view, which NumericLocaleName skips like an empty
        // value.
        return value != nullptr ? value : "";
    };
    return DecimalSeparatorFor(env("LC_ALL"), env("LC_NUMERIC"), env("LANG"));
}

}  // namespace tresilva::core
