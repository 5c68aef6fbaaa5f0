#pragma once
// Result formatting: the fixed-point writer, FormatAmount and ApplyRounding.
#include <string>

#include "core/Extended.h"
#include "core/Float48.h"

namespace tresilva::core {

// A result panel shows an amount in a field of kResultWidth characters before
// the point and kResultDecimals after it (21 in all); with the rounding option
// the field keeps its width before the point and has kRoundedDecimals (18 in all).
constexpr int kResultWidth = 15;
constexpr int kResultDecimals = 5;
constexpr int kRoundedDecimals = 2;
// FormatAmount's whole field: the width, the point and the decimals.
constexpr int FieldWidth(int width, int decimals) { return width + decimals + 1; }
constexpr int kResultFieldWidth = FieldWidth(kResultWidth, kResultDecimals);
constexpr int kRoundedFieldWidth = FieldWidth(kResultWidth, kRoundedDecimals);

// The writer first divides |x| by powers of ten, 10^k in all, until fewer
// than four bits stand before its point; from k = 36 on (|x| >= about
// 1.33 x 10^36) the value is written in the exponent form.
constexpr int kExponentFormPower = 36;
// The writer's digits come from one 64-bit integer, the scaled value times
// 10^17: a first character and 18 digits after it, so the exponent form shows
// at most 18 significant digits.
constexpr int kMaxWrittenDigits = 18;

// The fixed-point writer: x in a field of `width` characters (kMaxTextLength
// at most) with `decimals` decimals, "." as the point, rounded half away from
// zero. The exponent form has width - 8 significant digits (kMaxWrittenDigits
// at most). Decimals below 1 are taken as 1, and an exponent form wider than
// 26 characters is padded with spaces in front (neither happens through
// FormatAmount). x must be finite: a NaN raises EInvalidOp and an infinity
// EOverflow (a Float48 is never either).
// Uses no C library formatting; the result does not depend on the locale.
std::string WriteFixed(Extended x, int width, int decimals);
// The same into `out`, which is cleared first (keeps its capacity).
void WriteFixed(Extended x, int width, int decimals, std::string& out);

// FormatAmount (value, width, decimals): the writer with field width
// FieldWidth (width, decimals), then every "." and "," replaced by `separator`.
std::string FormatAmount(Float48 value, int width, int decimals, char separator);
void FormatAmount(Float48 value, int width, int decimals, char separator, std::string& out);

// ApplyRounding (text) with the rounding option `rounding`: off, the text as it
// is; on, a text with at least three characters after its first "." or ","
// becomes FormatAmount (Float48 store of ParseDecimal (text), kResultWidth,
// kRoundedDecimals); any other text gives its first kMaxTextLength characters.
// May raise the errors of ParseDecimal and of the Float48 store.
std::string ApplyRounding(const std::string& text, bool rounding, char separator);

}  // namespace tresilva::core
