// The currency table and the editable currencies' default rate texts.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/Currency.h"
#include "core/Float48.h"
#include "core/ParseDecimal.h"
#include "tests/TestRows.h"
#include "tests/core/RecordingWindow.h"

namespace tresilva::core {
namespace {

using test::PrintTo;
using test::RowName;

using testing::Hex;

// ---------------------------------------------------------------- currency table

struct CurrencyRow {
    int index;
    const char* code;
    const char* label;
    const char* money;  // the name shown under the display
};

class CurrencyTable : public ::testing::TestWithParam<CurrencyRow> {};

// Each row also checks the reverse lookup by code, in upper and lower case; lowering by offset
// works because the codes are upper-case letters only.
TEST_P(CurrencyTable, Row) {
    const auto& row = GetParam();
    const Currency& c = CurrencyAt(row.index);
    EXPECT_STREQ(c.code, row.code);
    EXPECT_STREQ(c.label, row.label);
    EXPECT_STREQ(c.name, row.money);
    EXPECT_EQ(CurrencyIndexOfCode(row.code), row.index);
    std::string lower = row.code;
    for (char& ch : lower) ch = static_cast<char>(ch - 'A' + 'a');
    EXPECT_EQ(CurrencyIndexOfCode(lower), row.index);
}

INSTANTIATE_TEST_SUITE_P(
    Rates, CurrencyTable,
    ::testing::Values(CurrencyRow{1, "DEM", "Allemagne (DEM)", "Deutche mark"},
                      CurrencyRow{2, "ATS", "Autriche (ATS)", "Schilling"},
                      CurrencyRow{3, "BEF", "Belgique (BEF)", "Franc belge"},
                      CurrencyRow{4, "ESP", "Espagne (ESP)", "Pesete"},
                      CurrencyRow{5, "FIM", "Finlande (FIM)", "Markka"},
                      CurrencyRow{6, "FRF", "France (FRF)", "Franc fran\xC3\xA7" "ais"},
                      CurrencyRow{7, "IEP", "Irlande (IEP)", "Livre irlandaise"},
                      CurrencyRow{8, "ITL", "Italie (ITL)", "Lire"},
                      CurrencyRow{9, "LUF", "Luxembourg (LUF)", "Franc luxembourgeois"},
                      CurrencyRow{10, "NLG", "Pays-Bas (NLG)", "Florin"},
                      CurrencyRow{11, "PTE", "Portugal (PTE)", "Escudo portugais"},
                      CurrencyRow{12, "EUR", "Europe (EUR)", "Euro"},
                      CurrencyRow{13, "USD", "Etats-Unis (USD)", "US Dollar"},
                      CurrencyRow{14, "GBP", "GB (GBP)", "Livre sterling"},
                      CurrencyRow{15, "JPY", "Japon (JPY)", "Yen"}),
    RowName());

// Lookup needs the whole code, so "EURO" gives 0 and mixed case still matches; CurrencyAt throws
// outside 1 to 15.
TEST(CurrencyTable, UnknownCodesAndIndexes) {
    EXPECT_EQ(CurrencyIndexOfCode("XYZ"), 0);
    EXPECT_EQ(CurrencyIndexOfCode(""), 0);
    EXPECT_EQ(CurrencyIndexOfCode("EURO"), 0);
    EXPECT_EQ(CurrencyIndexOfCode("eUr"), kEUR);
    EXPECT_THROW(CurrencyAt(0), std::out_of_range);
    EXPECT_THROW(CurrencyAt(16), std::out_of_range);
}

// A zero-based list position maps to the currency one above it; positions outside 0 to 14 give
// EUR.
TEST(CurrencyTable, ListPositionToCurrency) {
    EXPECT_EQ(CurrencyOfListPosition(0), 1);
    EXPECT_EQ(CurrencyOfListPosition(5), 6);
    EXPECT_EQ(CurrencyOfListPosition(14), 15);
    EXPECT_EQ(CurrencyOfListPosition(-1), kEUR);
    EXPECT_EQ(CurrencyOfListPosition(15), kEUR);
}


// ---------------------------------------------------------------- default texts

struct DefaultTextRow {
    const char* name;
    int index;
    char separator;
    const char* text;
    const char* bytes;
};

class DefaultText : public ::testing::TestWithParam<DefaultTextRow> {};

// The default text uses the given separator, and read back with that same separator it stores the
// same bytes for comma and point.
TEST_P(DefaultText, TextAndStoredBytes) {
    const auto& row = GetParam();
    EXPECT_EQ(DefaultRateText(row.index, row.separator), row.text);
    EXPECT_EQ(Hex(Float48::Store(ParseDecimal(row.text, row.separator)).bytes()), row.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Rates, DefaultText,
    ::testing::Values(DefaultTextRow{"USD_comma", kUSD, ',', "1,15455", "81 CC 5D 4B C8 13"},
                      DefaultTextRow{"GBP_comma", kGBP, ',', "0,70807", "80 47 55 13 44 35"},
                      DefaultTextRow{"JPY_comma", kJPY, ',', "129,289", "88 6D E7 FB 49 01"},
                      DefaultTextRow{"USD_point", kUSD, '.', "1.15455", "81 CC 5D 4B C8 13"},
                      DefaultTextRow{"GBP_point", kGBP, '.', "0.70807", "80 47 55 13 44 35"},
                      DefaultTextRow{"JPY_point", kJPY, '.', "129.289", "88 6D E7 FB 49 01"}),
    RowName());

// Only USD, GBP and JPY have default texts; EUR and index 16 throw out_of_range.
TEST(DefaultText, OnlyForTheEditableCurrencies) {
    EXPECT_THROW(DefaultRateText(kEUR, ','), std::out_of_range);
    EXPECT_THROW(DefaultRateText(16, ','), std::out_of_range);
}

}  // namespace
}  // namespace tresilva::core
