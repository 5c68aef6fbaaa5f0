// The converter's rates: the twelve fixed ones and the three editable ones.
#include <gtest/gtest.h>

#include <string>

#include "core/Converter.h"
#include "core/Currency.h"
#include "core/Errors.h"
#include "core/Float48.h"
#include "core/ParseDecimal.h"
#include "tests/TestRows.h"
#include "tests/core/RecordingWindow.h"

namespace tresilva::core {
namespace {

using test::PrintTo;
using test::RowName;

using testing::Hex;
using testing::TRecordingWindow;

// ---------------------------------------------------------------- fixed rates

struct FixedRateRow {
    // Position in the currency table, from 1 to 15.
    int index;
    const char* code;
    // The six stored bytes of the Float48 rate, in the format Hex prints.
    const char* bytes;
};

class FixedRate : public ::testing::TestWithParam<FixedRateRow> {};

// InitFixedRates fills the rate from its table of bytes and makes no window call.
TEST_P(FixedRate, InitFixedRatesWritesTheTableBytes) {
    TRecordingWindow window;
    TConverter converter(window, ',');
    converter.InitFixedRates();
    EXPECT_EQ(CurrencyAt(GetParam().index).code, std::string(GetParam().code));
    EXPECT_EQ(Hex(converter.Rate(GetParam().index).bytes()), GetParam().bytes);
    EXPECT_TRUE(window.calls.empty());  // nothing of the window is touched
}

// The currency table's rate texts use '.' as separator whatever the converter's separator is.
TEST_P(FixedRate, IsTheFloat48NearestTheDecimalRate) {
    // The decimal text read exactly and stored gives the same bytes.
    const Currency& c = CurrencyAt(GetParam().index);
    EXPECT_EQ(Hex(Float48::Store(ParseDecimal(c.rateText, '.')).bytes()), GetParam().bytes);
}

// BEF and LUF share the same bytes; the three editable currencies have no row here because
// InitFixedRates leaves them at zero.
INSTANTIATE_TEST_SUITE_P(Rates, FixedRate,
                         ::testing::Values(FixedRateRow{1, "DEM", "81 45 2F A3 58 7A"},
                                           FixedRateRow{2, "ATS", "84 32 55 30 2A 5C"},
                                           FixedRateRow{3, "BEF", "86 E0 BE 0E 5C 21"},
                                           FixedRateRow{4, "ESP", "88 60 E5 D0 62 26"},
                                           FixedRateRow{5, "FIM", "83 9B 8F 6B 43 3E"},
                                           FixedRateRow{6, "FRF", "83 3A 58 FF E7 51"},
                                           FixedRateRow{7, "IEP", "80 82 57 CB 9D 49"},
                                           FixedRateRow{8, "ITL", "8B 0A D7 A3 08 72"},
                                           FixedRateRow{9, "LUF", "86 E0 BE 0E 5C 21"},
                                           FixedRateRow{10, "NLG", "82 F8 AA 95 09 0D"},
                                           FixedRateRow{11, "PTE", "88 1D 5A 64 7B 48"},
                                           FixedRateRow{12, "EUR", "81 00 00 00 00 00"}),
                         RowName());

// A new converter holds all rates at zero; InitFixedRates fills only the twelve fixed ones, and
// the three editable ones wait for LoadEditableRates.
TEST(FixedRates, EveryRateIsZeroBeforeInit) {
    TRecordingWindow window;
    TConverter converter(window, ',');
    for (int i = 1; i <= kCurrencyCount; ++i) EXPECT_TRUE(converter.Rate(i).IsZero()) << i;
    converter.InitFixedRates();
    for (int i = kUSD; i <= kJPY; ++i) EXPECT_TRUE(converter.Rate(i).IsZero()) << i;
}

// Loading a stored rate gives the nearest Float48 value, not the decimal rate; the differences are
// checked to within 1e-15.
TEST(FixedRates, StoredValuesDifferFromTheDecimalRatesByTheirRoundingError) {
    EXPECT_NEAR(static_cast<double>(Float48::Store(1.95583L).Load() - 1.95583L), 7.875e-13, 1e-15);
    EXPECT_NEAR(static_cast<double>(Float48::Store(6.55957L).Load() - 6.55957L), -2.3796e-12, 1e-15);
}


// ---------------------------------------------------------------- LoadEditableRates

TEST(LoadEditableRates, DefaultTextsWithComma) {
    // Comma texts give the same bytes as the DefaultText rows; InitFixedRates was not called, so
    // the fixed rates are still zero.
    TRecordingWindow window;
    TConverter converter(window, ',');
    converter.LoadEditableRates("1,15455", "0,70807", "129,289");
    EXPECT_EQ(Hex(converter.Rate(kUSD).bytes()), "81 CC 5D 4B C8 13");
    EXPECT_EQ(Hex(converter.Rate(kGBP).bytes()), "80 47 55 13 44 35");
    EXPECT_EQ(Hex(converter.Rate(kJPY).bytes()), "88 6D E7 FB 49 01");
    EXPECT_TRUE(converter.Rate(1).IsZero());  // the fixed ones are not touched
}

struct LoadFailureRow {
    const char* name;
    const char* usd;
    const char* gbp;
    const char* jpy;
    const char* message;
    bool usdNew, gbpNew;  // which entries took their new value
};

class LoadFailure : public ::testing::TestWithParam<LoadFailureRow> {};

// The rates are parsed and stored one by one in the order dollar, pound, yen, so those stored
// before the failing one keep their new value and later ones keep 1, 2 or 3; the yen never
// changes, since every row fails at the yen or earlier.
TEST_P(LoadFailure, EarlierRatesStayLoaded) {
    const auto& row = GetParam();
    TRecordingWindow window;
    TConverter converter(window, ',');
    converter.LoadEditableRates("1", "2", "3");
    try {
        converter.LoadEditableRates(row.usd, row.gbp, row.jpy);
        FAIL() << "no error";
    } catch (const ECoreError& e) {
        EXPECT_STREQ(e.what(), row.message);
    }
    EXPECT_EQ(converter.Rate(kUSD).Load(), row.usdNew ? ParseDecimal(row.usd, ',') : 1.0L);
    EXPECT_EQ(converter.Rate(kGBP).Load(), row.gbpNew ? ParseDecimal(row.gbp, ',') : 2.0L);
    EXPECT_EQ(converter.Rate(kJPY).Load(), 3.0L);
}

// With the comma separator "1.5" is rejected as text; "1E40" parses but overflows Float48 and
// gives a different message; "1E5000" fails as text already.
INSTANTIATE_TEST_SUITE_P(
    Rates, LoadFailure,
    ::testing::Values(
        LoadFailureRow{"DollarRejected", "1.5", "7", "8", "'1.5' is not a valid floating point value", false, false},
        LoadFailureRow{"PoundRejected", "5", "x", "8", "'x' is not a valid floating point value", true, false},
        LoadFailureRow{"YenRejected", "5", "6", "", "'' is not a valid floating point value", true, true},
        LoadFailureRow{"PoundOverflow", "5", "1E40", "8", "Floating point overflow", true, false},
        LoadFailureRow{"YenBeyondExtended", "5", "6", "1E5000", "'1E5000' is not a valid floating point value",
                       true, true}),
    RowName());

// On a first load the dollar is stored before the pound's point text is rejected, so the pound and
// yen stay at the zero they start with.
TEST(LoadEditableRates, FirstStartFailureLeavesZeros) {
    TRecordingWindow window;
    TConverter converter(window, ',');
    EXPECT_THROW(converter.LoadEditableRates("1,15455", "0.70807", "129,289"), EConvertError);
    EXPECT_FALSE(converter.Rate(kUSD).IsZero());
    EXPECT_TRUE(converter.Rate(kGBP).IsZero());
    EXPECT_TRUE(converter.Rate(kJPY).IsZero());
}

// No range check is made: zero and negative rates are stored as given, and a rate too small for
// Float48 stores as six zero bytes instead of failing.
TEST(LoadEditableRates, ZeroNegativeAndTinyRatesAreAccepted) {
    TRecordingWindow window;
    TConverter converter(window, ',');
    converter.LoadEditableRates("0", "-1,5", "1E-40");
    EXPECT_TRUE(converter.Rate(kUSD).IsZero());
    EXPECT_EQ(converter.Rate(kGBP).Load(), -1.5L);
    EXPECT_EQ(Hex(converter.Rate(kJPY).bytes()), "00 00 00 00 00 00");
}

}  // namespace
}  // namespace tresilva::core
