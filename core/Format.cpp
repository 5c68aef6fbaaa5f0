/*
 * Writes an extended value as fixed-point or exponent text without the C library. WriteFixed
 * scales |x| by powers of ten until it is below 16. MakeDigits then turns the scaled value into a
 * first character and 18 digits through one 64-bit integer and rounds them at the requested place.
 * WriteFixed lays these digits out in a blank-padded field. FormatAmount feeds a loaded Float48 to
 * the writer and swaps its point for the user's separator, while ApplyRounding parses a result
 * text and rewrites it with two decimals.
 */
#include "core/Format.h"

#include <algorithm>
#include <cstdint>

#include "core/ParseDecimal.h"
#include "core/PowersOfTen.h"
#include "core/Text.h"

namespace tresilva::core {
namespace {

constexpr std::uint64_t kTen18 = 1000000000000000000ull;

// The first character and the digits after it, rounded to n digits.
struct Digits {
    char first;                      // '0' or '1'
    char after[kMaxWrittenDigits];  // digits after the first character; beyond them '0'
    char At(int i) const { return i < kMaxWrittenDigits ? after[i] : '0'; }
};

// t := m x 10^17 in extended, rounded to an integer to nearest, ties to even.
std::uint64_t ScaleToInteger(Extended m) {
    const Extended t = m * kPowersOfTen[17];
    if (t == 0) return 0;
    const ExtendedParts parts = Decompose(t);
    const int power = (parts.signExponent & 0x7FFF) - kExtendedBias;  // leading bit's power of two
    // A leading bit below 2^-1 means t < 1/2, which rounds to 0.
    if (power < -1) return 0;                                          // t < 1/2
    if (power >= 63) return parts.significand;                         // already an integer
    const int fractionBits = 63 - power;                               // 1..64
    if (fractionBits == 64) {                                          // 1/2 <= t < 1
        // Here the integer bit is the significand's top bit: exactly 1/2 (significand 2^63) ties
        // to the even 0, and anything above it rounds to 1.
        return parts.significand > (std::uint64_t{1} << 63) ? 1 : 0;
    }
    std::uint64_t integer = parts.significand >> fractionBits;
    const std::uint64_t rest = parts.significand & ((std::uint64_t{1} << fractionBits) - 1);
    const std::uint64_t half = std::uint64_t{1} << (fractionBits - 1);
    // Ties go to even: 2.5 stays 2 and 3.5 becomes 4.
    if (rest > half || (rest == half && (integer & 1))) ++integer;
    return integer;
}

Digits MakeDigits(Extended m, int n) {
    Digits d;
    std::uint64_t t = ScaleToInteger(m);
    // From WriteFixed m is below 16, so t is below 1.6 x 10^18, and one subtraction leaves t below
    // 10^18, which fits the 18 digits.
    if (t >= kTen18) {
        d.first = '1';
        t -= kTen18;
    } else {
        d.first = '0';
    }
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    // The digits are filled two at a time from the low end, so after[17] is the last digit of t.
    for (int i = 16; i >= 0; i -= 2) {
        const unsigned pair = static_cast<unsigned>(t % 100);
        t /= 100;
        d.after[i] = kPairs[2 * pair];
        d.after[i + 1] = kPairs[2 * pair + 1];
    }
    // Only digit n decides the rounding, and the digits past it are left as they are because
    // callers read no further. A carry through a run of nines can reach the first character: "0"
    // then "995" rounded at n = 2 becomes "1" then "00".
    if (n < kMaxWrittenDigits && d.after[n] >= '5') {
        int i = n - 1;
        while (i >= 0 && d.after[i] == '9') d.after[i--] = '0';
        if (i >= 0) ++d.after[i];
        else d.first = '1';
    }
    return d;
}

}  // namespace

void WriteFixed(Extended x, int width, int decimals, std::string& out) {
    if (std::isnan(x)) throw EInvalidOp();
    if (std::isinf(x)) throw EOverflow();
    const int w = std::min(width, static_cast<int>(kMaxTextLength));
    const int dec = std::max(decimals, 1);
    const bool negative = x < 0;

    // m := |x| / 10^k, each division one extended operation, until m < 16.
    Extended m = std::fabs(x);
    int k = 0;
    if (m >= 10) {
        for (;;) {
            const int p = (Decompose(m).signExponent & 0x7FFF) - kExtendedBias;
            const int q = (p * 19728) >> 16;
            // At p = 3 (8 <= m < 16), 3 x 19728 >> 16 is 0 and the loop ends; p = 4 already gives
            // q = 1.
            if (q == 0) break;
            if (q <= 31) {
                m = m / kPowersOfTen[q];
            } else {
                // Powers of 32 or more are divided out in two steps, by q % 32 and then by q / 32;
                // k sums every q.
                m = m / kPowersOfTen[q % 32];
                m = m / kPowersOfTen32[q / 32];
            }
            k += q;
        }
    }

    out.clear();
    if (k >= kExponentFormPower) {
        // A 21-character field gives 13 significant digits. The length g + 8 counts the sign, the
        // first digit, the point, g - 1 digits, 'E', the exponent sign and an exponent of at least
        // four digits.
        const int g = std::clamp(w - 8, 1, kMaxWrittenDigits);
        const Digits d = MakeDigits(m, g);
        char shown[kMaxWrittenDigits];
        int exponent;
        if (d.first == '1') {
            shown[0] = '1';
            for (int i = 1; i < g; ++i) shown[i] = d.after[i - 1];
            // A leading '1' takes the first shown place, so the exponent rises by one.
            exponent = k + 1;
        } else {
            for (int i = 0; i < g; ++i) shown[i] = d.after[i];
            exponent = k;
        }
        const int length = g + 8;
        if (length < w) out.append(static_cast<std::size_t>(w - length), ' ');
        out.push_back(negative ? '-' : ' ');
        out.push_back(shown[0]);
        out.push_back('.');
        out.append(shown + 1, static_cast<std::size_t>(g - 1));
        out.push_back('E');
        out.push_back(exponent < 0 ? '-' : '+');
        const int e = exponent < 0 ? -exponent : exponent;
        char digits[8];
        int nd = 0;
        for (int v = e; nd < 4 || v != 0; v /= 10) digits[nd++] = static_cast<char>('0' + v % 10);
        while (nd > 0) out.push_back(digits[--nd]);
        return;
    }

    // The k + 1 integer digits and dec decimals, rounded at the last decimal.
    const int n = k + 1 + dec;
    const Digits d = MakeDigits(m, n);
    // The integer digits are the first character if it is "1", then k + 1
    // digits; the decimals are the next dec digits. Blanks in front fill the field.
    const int length = (negative ? 1 : 0) + (d.first == '1' ? 1 : 0) + (k + 1) + 1 + dec;
    const int pad = length < w ? w - length : 0;
    out.assign(static_cast<std::size_t>(pad + length), ' ');
    char* p = out.data() + pad;
    if (negative) *p++ = '-';
    if (d.first == '1') *p++ = '1';
    for (int i = 0; i <= k; ++i) *p++ = d.At(i);
    *p++ = '.';
    for (int i = k + 1; i < n; ++i) *p++ = d.At(i);
}

std::string WriteFixed(Extended x, int width, int decimals) {
    std::string out;
    WriteFixed(x, width, decimals, out);
    return out;
}

void FormatAmount(Float48 value, int width, int decimals, char separator, std::string& out) {
    WriteFixed(value.Load(), FieldWidth(width, decimals), decimals, out);
    for (char& c : out) {
        // The writer emits only '.', so this replaces its one point.
        if (c == '.' || c == ',') c = separator;
    }
}

std::string FormatAmount(Float48 value, int width, int decimals, char separator) {
    std::string out;
    FormatAmount(value, width, decimals, separator, out);
    return out;
}

std::string ApplyRounding(const std::string& text, bool rounding, char separator) {
    if (!rounding) return text;
    const std::size_t sep = text.find_first_of(".,");
    // Three or more characters after the first '.' or ',' means more than two decimals. Shorter
    // tails, or no separator at all, fall through to the plain cut below.
    if (sep != std::string::npos && Utf8Length(std::string_view(text).substr(sep + 1), 3) >= 3) {
        const Float48 w = Float48::Store(ParseDecimal(text, separator));
        // The text is parsed with the user's separator and stored as a Float48, then rewritten in
        // the 18-character two-decimal field: "1234,56789" becomes a padded "1234,57".
        return FormatAmount(w, kResultWidth, kRoundedDecimals, separator);
    }
    return Utf8Prefix(text, kMaxTextLength);
}

}  // namespace tresilva::core
