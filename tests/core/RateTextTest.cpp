// The reading of an editable rate's text: a number greater than zero that a
// Float48 holds, in the user's notation or, stored, in the other region's.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/RateText.h"
#include "tests/TestRows.h"

namespace tresilva::core {
namespace {

using test::PrintTo;

struct RateTextRow {
    const char* name;
    std::string text;
    char separator;
    bool typedIsRate;            // IsRateText: the user's notation only
    std::optional<std::string> stored;  // ReadRateText
};

class RateText : public ::testing::TestWithParam<RateTextRow> {};

TEST_P(RateText, TypedAndStored) {
    const RateTextRow& row = GetParam();
    EXPECT_EQ(IsRateText(row.text, row.separator), row.typedIsRate);
    EXPECT_EQ(ReadRateText(row.text, row.separator), row.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Rates, RateText,
    ::testing::Values(
        RateTextRow{"UsersComma", "1,15455", ',', true, "1,15455"},
        RateTextRow{"UsersPoint", "1.15455", '.', true, "1.15455"},
        RateTextRow{"Whole", "129", ',', true, "129"},
        RateTextRow{"WithExponent", "1E2", ',', true, "1E2"},
        RateTextRow{"BlanksKept", " 1,5 ", ',', true, " 1,5 "},
        // Stored under the other region: read with its separator, shown with the user's.
        RateTextRow{"PointUnderComma", "1.15455", ',', false, "1,15455"},
        RateTextRow{"CommaUnderPoint", "0,70807", '.', false, "0.70807"},
        RateTextRow{"AnyOtherSeparatorReadsAsComma", "0.5", ';', false, "0,5"},
        // Both separators, or the other one twice: no reading makes it a number.
        RateTextRow{"BothSeparators", "1.234,5", ',', false, std::nullopt},
        RateTextRow{"BothSeparatorsUnderPoint", "1,234.5", '.', false, std::nullopt},
        RateTextRow{"OtherSeparatorTwice", "1.2.3", ',', false, std::nullopt},
        RateTextRow{"OtherSeparatorThenWord", "1.2x", ',', false, std::nullopt},
        // Not greater than zero, or not held by a Float48.
        RateTextRow{"Zero", "0", ',', false, std::nullopt},
        RateTextRow{"NegativeZero", "-0", ',', false, std::nullopt},
        RateTextRow{"Negative", "-1", ',', false, std::nullopt},
        RateTextRow{"NegativeOtherSeparator", "-1.5", ',', false, std::nullopt},
        RateTextRow{"StoresAsZero", "1E-40", ',', false, std::nullopt},
        RateTextRow{"SmallestThatStores", "3E-39", ',', true, "3E-39"},
        RateTextRow{"PastTheFloat48Range", "1E39", ',', false, std::nullopt},
        RateTextRow{"PastExtended", "1E5000", ',', false, std::nullopt},
        RateTextRow{"Word", "abc", ',', false, std::nullopt},
        RateTextRow{"Empty", "", ',', false, std::nullopt},
        RateTextRow{"SeparatorAlone", ",", ',', false, std::nullopt},
        RateTextRow{"OtherSeparatorAlone", ".", ',', false, std::nullopt},
        RateTextRow{"Nul", std::string("1,2\0" "3", 5), ',', false, std::nullopt}),
    test::RowName());

}  // namespace
}  // namespace tresilva::core
