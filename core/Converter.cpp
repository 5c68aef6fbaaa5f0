#include "core/Converter.h"

#include <stdexcept>
#include <string_view>

#include "core/Format.h"
#include "core/ParseDecimal.h"
#include "core/Text.h"

namespace tresilva::core {

TConverter::TConverter(TConverterWindow& window, char separator)
    : window_(window), separator_(NormalizeSeparator(separator)) {}

Float48 TConverter::Rate(int i) const {
    if (!IsCurrencyIndex(i)) throw std::out_of_range("currency index outside 1..15");
    return rates_[static_cast<std::size_t>(i)];
}

void TConverter::SetDisplayText(const std::string& text) {
    display_ = text;
    window_.SetDisplayText(display_);
}

void TConverter::SetCurrent(int i) {
    if (!IsCurrencyIndex(i)) throw std::out_of_range("currency index outside 1..15");
    current_ = i;
}

// ---------------------------------------------------------------- currency table and rates

void TConverter::InitFixedRates() {
    for (int i = 1; i <= kEUR; ++i) {
        rates_[static_cast<std::size_t>(i)] = Float48::Store(kCurrencies[static_cast<std::size_t>(i - 1)].rate);
    }
}

void TConverter::LoadEditableRates(const std::string& usd, const std::string& gbp, const std::string& jpy) {
    rates_[kUSD] = Float48::Store(ParseDecimal(usd, separator_));
    rates_[kGBP] = Float48::Store(ParseDecimal(gbp, separator_));
    rates_[kJPY] = Float48::Store(ParseDecimal(jpy, separator_));
}

// ---------------------------------------------------------------- conversion and formatting

void TConverter::Convert() {
    const std::string& t = display_;
    // A trailing "." is dropped before reading (a trailing "," is not): "12." reads as 12.
    std::string_view parse = t;
    if (!parse.empty() && parse.back() == '.') parse.remove_suffix(1);
    const std::string parseText = Utf8Prefix(parse, kMaxTextLength);
    // The source panel shows the display text as typed, before any error can stop the conversion.
    window_.SetPanelCaption(current_, t);
    const Extended a = ParseDecimal(parseText, separator_);
    // The amount in euros, stored as a Float48 like every rate.
    const Float48 e = Float48::Store(Divide(a, rates_[static_cast<std::size_t>(current_)].Load()));
    const Extended euro = e.Load();
    for (int j = 1; j <= kCurrencyCount; ++j) {
        if (j == current_) continue;
        const Float48 v = Float48::Store(Multiply(euro, rates_[static_cast<std::size_t>(j)].Load()));
        core::FormatAmount(v, kResultWidth, kResultDecimals, separator_, scratch_);
        // ApplyRounding when the option is on; off, the five-decimal text goes
        // to the panel without a copy.
        if (rounding_) window_.SetPanelCaption(j, core::ApplyRounding(scratch_, true, separator_));
        else window_.SetPanelCaption(j, scratch_);
    }
}

// ---------------------------------------------------------------- amount entry

void TConverter::AppendChar(char ch) {
    // A second separator in the same amount is ignored.
    if (!(separatorTyped_ && IsSeparatorChar(ch))) {
        std::string text = display_;
        // A digit replaces the lone "0"; a separator is appended to it.
        if (text == "0" && !IsSeparatorChar(ch)) text.assign(1, ch);
        else text.push_back(ch);
        SetDisplayText(text);
        Convert();
    }
    // Set only once Convert succeeded: a failed conversion leaves it unset.
    if (IsSeparatorChar(ch)) separatorTyped_ = true;
}

void TConverter::FlashKey(char ch) {
    char key;
    if (IsSeparatorChar(ch)) key = kSeparatorKey;
    else if (ch >= '0' && ch <= '9') key = ch;
    else return;
    window_.HideKey(key);
    window_.ShowKey(key);
}

void TConverter::EraseStep(std::string& s) {
    const std::string_view last = Utf8Last(s);
    // Erasing the separator allows a new one.
    if (last.size() == 1 && IsSeparatorChar(last[0])) separatorTyped_ = false;
    // The last character goes; a single character becomes "0".
    if (Utf8Length(s, 2) > 1) s = Utf8DropLast(s);
    else s.assign(1, '0');
}

std::string TConverter::EraseCopy() { return Utf8Prefix(display_, kMaxTextLength); }

void TConverter::FormKeyPress(char& key) {
    const bool digit = key >= '0' && key <= '9';
    if (!digit && !IsSeparatorChar(key)) return;
    // Either "." or "," types the user's separator, and the caller sees it changed.
    if (IsSeparatorChar(key)) key = separator_;
    AppendChar(key);
    FlashKey(key);
}

void TConverter::FormKeyUp(std::uint16_t key) {
    std::string s = EraseCopy();
    if (key == kKeyBackspace) {
        EraseStep(s);
    } else if (key == kKeyDelete) {
        s.assign(1, '0');
        separatorTyped_ = false;
    }
    // Every released key writes the (cut) display back and converts.
    SetDisplayText(s);
    Convert();
}

void TConverter::KeyClick(char key) {
    char ch;
    if (key >= '0' && key <= '9') ch = key;
    else if (key == kSeparatorKey) ch = separator_;
    else throw std::invalid_argument("not an on-screen key");
    AppendChar(ch);
    FlashKey(ch);
}

void TConverter::EraseKeyClick() {
    std::string s = EraseCopy();
    EraseStep(s);
    SetDisplayText(s);
    Convert();
}

void TConverter::PasteAmount(const std::string& amount) {
    std::string text(1, '0');
    separatorTyped_ = false;
    for (char ch : amount) {
        const bool separator = IsSeparatorChar(ch);
        if (separator) ch = separator_;
        if (!(separatorTyped_ && separator)) {
            if (text == "0" && !separator) text.assign(1, ch);
            else text.push_back(ch);
        }
        if (separator) separatorTyped_ = true;
    }
    SetDisplayText(text);
    Convert();
}

// ---------------------------------------------------------------- currency selection

void TConverter::UnselectCurrency(int i) {
    if (!IsCurrencyIndex(i)) return;
    window_.SetLabelBold(i, false);
    window_.SetPanelColor(i, kPanelNavy);
}

void TConverter::SelectCurrency(int i) {
    if (IsCurrencyIndex(i)) {
        window_.SetMoneyCaption(CurrencyAt(i).name);
        window_.CopyFlag(i);
        window_.SetLabelBold(i, true);
        window_.SetPanelColor(i, kPanelRed);
    }
    Convert();
}

void TConverter::CurrencyClick(int i) {
    if (!IsCurrencyIndex(i)) throw std::out_of_range("currency index outside 1..15");
    UnselectCurrency(current_);
    current_ = i;
    SelectCurrency(i);
}

}  // namespace tresilva::core
