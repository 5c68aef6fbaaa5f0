#pragma once
// The six user settings as one plain value: what the settings file holds and
// the configuration dialog and the about window show and edit. Rate texts are
// kept as stored (they become rates only through ReadRateText), so a rate the
// user did not touch is written back byte for byte.
#include <string>

#include "core/Currency.h"

namespace tresilva::core {

struct Settings {
    bool rounding = false;              // "arrondir": two-decimal results
    int currencyPosition = kEUR - 1;    // "monnaie": position in the list DEM..JPY (0-based)
    std::string usd, gbp, jpy;          // "USD", "GBP", "JPY": units for one euro, as text
    bool aboutOff = false;              // "apropos": no about window at the end of a run

    // The text of the editable rate i (kUSD, kGBP or kJPY).
    std::string& RateText(int i) { return i == kUSD ? usd : i == kGBP ? gbp : jpy; }
    const std::string& RateText(int i) const { return i == kUSD ? usd : i == kGBP ? gbp : jpy; }

    bool operator==(const Settings&) const = default;
};

// The settings of a first run: the default rates written with `separator`.
inline Settings DefaultSettings(char separator) {
    Settings s;
    s.usd = DefaultRateText(kUSD, separator);
    s.gbp = DefaultRateText(kGBP, separator);
    s.jpy = DefaultRateText(kJPY, separator);
    return s;
}

}  // namespace tresilva::core
