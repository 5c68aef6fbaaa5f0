#pragma once
// The user's decimal separator, the one rule for the window and for
// tresilva-convert. The locale of numbers is the one the C library would take
// for LC_NUMERIC: LC_ALL, else LC_NUMERIC, else LANG (the first that is set and
// not empty), else "C". Only "." and "," are separators: the locales named C,
// POSIX or C.<anything> (C.UTF-8 included), a locale that is not installed or
// cannot be read, and a locale whose decimal point is any other character all
// give ",".
#include <optional>
#include <string>
#include <string_view>

namespace tresilva::core {

// The locale name that governs numbers; an empty value counts as unset.
std::string NumericLocaleName(std::string_view lcAll, std::string_view lcNumeric, std::string_view lang);

// The decimal point of an installed locale, or nothing when the system cannot
// load a locale of that name. Reads it through std::locale's numpunct facet, so
// no global locale is changed and no locale-dependent number function is used.
std::optional<char> InstalledDecimalPoint(const std::string& localeName);

// The separator of a locale name; `decimalPoint` looks up an installed
// locale's decimal point (replaceable in tests).
using DecimalPointLookup = std::optional<char> (*)(const std::string& localeName);
char SeparatorOfLocale(const std::string& localeName, DecimalPointLookup decimalPoint = &InstalledDecimalPoint);

// The rule on given values of LC_ALL, LC_NUMERIC and LANG.
char DecimalSeparatorFor(std::string_view lcAll, std::string_view lcNumeric, std::string_view lang);

// The rule on this process's environment; the program reads it once at start.
char RegionalDecimalSeparator();

}  // namespace tresilva::core
