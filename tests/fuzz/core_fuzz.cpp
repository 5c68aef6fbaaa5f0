// The converter core under random input. The first byte picks the part:
//   0  Float48: six raw bytes load and store back to themselves, and a raw
//      80-bit value stores (or raises) and then round-trips;
//   1  the fixed-point writer over a raw 80-bit value or a Float48, at every
//      width and number of decimals (and FormatAmount);
//   2  ParseDecimal and ApplyRounding on the rest as text;
//   3  a converter in a recording window driven by key presses, releases,
//      keypad clicks, erases, currency clicks and pasted texts.
// Only the converter's own errors (ECoreError) may come out; anything else, a
// broken invariant, a crash or a sanitizer report is a finding.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/Converter.h"
#include "core/Errors.h"
#include "core/Float48.h"
#include "core/Format.h"
#include "core/ParseDecimal.h"
#include "tests/core/RecordingWindow.h"

namespace {

using namespace tresilva::core;

// Reads the input from the front; past its end every read gives zero.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return pos_ >= size_; }
    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    Extended RawExtended() {
        std::uint64_t significand = 0;
        for (int i = 0; i < 8; ++i) significand |= std::uint64_t{Byte()} << (8 * i);
        const auto signExponent = static_cast<std::uint16_t>(Byte() | (Byte() << 8));
        return Compose(significand, signExponent);
    }
    Float48 RawFloat48() {
        Float48::Bytes b{};
        for (auto& x : b) x = Byte();
        return Float48::FromBytes(b);
    }
    // A text: a length byte, then that many bytes (up to `longest`).
    std::string Text(std::size_t longest = 40) {
        const std::size_t n = Byte() * longest / 256;
        std::string s;
        for (std::size_t i = 0; i < n && !Empty(); ++i) s += static_cast<char>(Byte());
        return s;
    }
    std::string_view Rest() const {
        return pos_ < size_ ? std::string_view(reinterpret_cast<const char*>(data_ + pos_), size_ - pos_)
                            : std::string_view();
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

void Float48RoundTrip(Input& in) {
    const Float48 raw = in.RawFloat48();
    Float48 canonical = raw;
    if (raw.IsZero()) canonical = Float48();
    Check(Float48::Store(raw.Load()) == canonical);

    const Extended x = in.RawExtended();
    try {
        const Float48 stored = Float48::Store(x);
        Check(std::isfinite(stored.Load()));
        Check(Float48::Store(stored.Load()) == stored);
    } catch (const ECoreError&) {
    }
}

// What the writer may produce: blanks, a sign, digits, a point, an exponent.
void CheckWritten(const std::string& s) {
    bool digit = false;
    for (char c : s) {
        Check(c == ' ' || c == '-' || c == '+' || c == '.' || c == 'E' || (c >= '0' && c <= '9'));
        digit = digit || (c >= '0' && c <= '9');
    }
    Check(digit);
}

void Writer(Input& in) {
    const std::uint8_t kind = in.Byte();
    const int width = in.Byte();                         // 0..255
    const int decimals = static_cast<std::int8_t>(in.Byte());  // -128..127
    const Extended x = kind & 1 ? in.RawExtended() : in.RawFloat48().Load();
    std::string reused = "left over";
    try {
        const std::string written = WriteFixed(x, width, decimals);
        CheckWritten(written);
        WriteFixed(x, width, decimals, reused);
        Check(reused == written);
    } catch (const ECoreError&) {
        Check(!std::isfinite(x) || std::fpclassify(x) == FP_NAN);
    }
    const Float48 value = in.RawFloat48();
    const int amountWidth = in.Byte() % 64;
    const int amountDecimals = in.Byte() % 16;
    const char separator = kind & 2 ? '.' : ',';
    const std::string amount = FormatAmount(value, amountWidth, amountDecimals, separator);
    Check(amount.find(separator == '.' ? ',' : '.') == std::string::npos);
}

void Parse(Input& in) {
    const char separator = in.Byte() & 1 ? '.' : ',';
    const std::string text(in.Rest());
    bool read = false;
    try {
        const Extended x = ParseDecimal(text, separator);
        Check(std::isfinite(x));
        read = true;
    } catch (const EConvertError&) {
    }
    // A text without either separator reads the same whichever is in use.
    if (text.find_first_of(".,") == std::string::npos) {
        const char other = separator == '.' ? ',' : '.';
        try {
            ParseDecimal(text, other);
            Check(read);
        } catch (const EConvertError&) {
            Check(!read);
        }
    }
    try {
        ApplyRounding(text, true, separator);
    } catch (const ECoreError&) {
    }
}

void Drive(Input& in) {
    testing::TRecordingWindow window;
    const std::uint8_t setup = in.Byte();
    TConverter converter(window, setup & 2 ? '.' : ',');
    converter.SetRounding(setup & 1);
    converter.InitFixedRates();
    try {
        if (setup & 4) {
            converter.LoadEditableRates(in.Text(), in.Text(), in.Text());
        } else {
            converter.LoadEditableRates(DefaultRateText(kUSD, converter.Separator()),
                                        DefaultRateText(kGBP, converter.Separator()),
                                        DefaultRateText(kJPY, converter.Separator()));
        }
    } catch (const ECoreError&) {
    }
    for (int steps = 0; !in.Empty() && steps < 100; ++steps) {
        const std::uint8_t op = in.Byte();
        const std::uint8_t arg = in.Byte();
        try {
            switch (op % 8) {
                case 0: {  // a typed character
                    char key = static_cast<char>(arg);
                    converter.FormKeyPress(key);
                    break;
                }
                case 1:  // a key release: backspace, delete or any other
                    converter.FormKeyUp(arg % 4 == 0 ? 8 : arg % 4 == 1 ? 46 : arg);
                    break;
                case 2:  // a keypad click
                    converter.KeyClick(arg % 11 == 10 ? kSeparatorKey : static_cast<char>('0' + arg % 11));
                    break;
                case 3:
                    converter.EraseKeyClick();
                    break;
                case 4:
                    converter.CurrencyClick(1 + arg % kCurrencyCount);
                    break;
                case 5:  // a pasted or otherwise replaced display text, past 255 characters at times
                    converter.SetDisplayText(in.Text(300));
                    break;
                case 6:
                    converter.SetRounding(!converter.Rounding());
                    break;
                default:  // a typed digit or separator, the common case
                    char key = "0123456789.,"[arg % 12];
                    converter.FormKeyPress(key);
                    converter.FormKeyUp(static_cast<std::uint16_t>(key));
                    break;
            }
        } catch (const ECoreError&) {
        }
        Check(converter.Current() >= 1 && converter.Current() <= kCurrencyCount);
        if (window.calls.size() > 4096) window.calls.clear();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    switch (in.Byte() % 4) {
        case 0: Float48RoundTrip(in); break;
        case 1: Writer(in); break;
        case 2: Parse(in); break;
        default: Drive(in); break;
    }
    return 0;
}
