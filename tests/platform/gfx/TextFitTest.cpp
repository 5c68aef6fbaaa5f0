// The rule for a figure too long for its place: unchanged when it fits, then
// smaller one pixel at a time down to 8, then cut at the start behind "…".
#include "platform/gfx/TextFit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/Text.h"
#include "tests/TestRows.h"

namespace tresilva {
namespace {

using test::PrintTo;

// Every character as wide as the font is high: easy sums in the rows.
int Measure(const std::string& text, int height) {
    // Counts characters, not bytes, and multiplies by the magnitude of the height. So "12345" at
    // 10 or -10 is 50, and a three-byte "€" counts as one character.
    return static_cast<int>(core::Utf8Length(text)) * std::abs(height);
}

// The name becomes the instance's name through test::RowName. Expected holds both the text shown
// and the height it is shown at.
struct Row {
    const char* name;
    std::string text;
    int height;
    int width;
    TTextFit expected;
};

class TextFitTest : public testing::TestWithParam<Row> {};

TEST_P(TextFitTest, PicksTheSizeOrTheCut) {
    const Row& r = GetParam();
    std::vector<int> asked;
    // Every height FitText tries is recorded, so the checks below cover each trial and not only
    // the final answer.
    const TTextFit got = FitText(r.text, r.height, r.width, [&](const std::string& text, int height) {
        asked.push_back(height);
        return Measure(text, height);
    });
    EXPECT_EQ(got.text, r.expected.text);
    EXPECT_EQ(got.height, r.expected.height);
    for (const int h : asked) {
        EXPECT_EQ(h < 0, r.height < 0) << "the height keeps its sign";
        EXPECT_LE(std::abs(h), std::abs(r.height)) << "never larger than the font";
        // The floor is min(|height|, kMinFitHeight), so a font already below the smallest size,
        // such as 6 in BelowEightAlready, may still be measured at its own height.
        EXPECT_GE(std::abs(h), std::min(std::abs(r.height), kMinFitHeight)) << "never below the smallest size";
    }
}

// Built from kCutMark so the rows below can join it to the kept tail with +. For example, ten
// characters at 8 need 80 pixels against 40, so 5 characters fit: the mark and "7890".
const std::string kEllipsis(kCutMark);

INSTANTIATE_TEST_SUITE_P(
    Rows, TextFitTest,
    testing::Values(
        Row{"FitsExactly_Unchanged", "12345", 10, 50, {"12345", 10}},
        Row{"LeadingBlanksDoNotCount_KeptAsTheyAre", "   12345", 10, 50, {"   12345", 10}},
        Row{"EmptyText_Unchanged", "", 10, 0, {"", 10}},
        Row{"OnlyBlanks_Unchanged", "   ", 10, 5, {"   ", 10}},
        Row{"OnePixelTooWide_OneSizeSmaller", "123456", 10, 54, {"123456", 9}},
        Row{"ShrinksToExactlyEight", "1234567", 10, 56, {"1234567", 8}},
        Row{"ShrunkTextLosesItsLeadingBlanks", "  123456", 10, 54, {"123456", 9}},
        Row{"TooWideAtEight_CutAtTheStartBehindTheMark", "1234567890", 10, 40, {kEllipsis + "7890", 8}},
        Row{"BelowEightAlready_OnlyCut", "1234", 6, 12, {kEllipsis + "4", 6}},
        Row{"CutNeverSplitsACharacter", "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC", 8, 24,
            {kEllipsis + "\xE2\x82\xAC\xE2\x82\xAC", 8}},
        Row{"NotEvenTheMarkFits_TheMarkAlone", "123", 10, 5, {kEllipsis, 8}},
        Row{"TheDisplaySixteenDigits_Shrink", "1000000000000000", 27, 16 * 25, {"1000000000000000", 25}},
        Row{"NegativeHeight_ShrinksByItsMagnitude", "1000000000000000", -27, 16 * 25, {"1000000000000000", -25}},
        Row{"NegativeHeight_CutAtMinusEight", "1234567890", -11, 40, {kEllipsis + "7890", -8}},
        Row{"NegativeHeightThatFits_Unchanged", "12345", -10, 50, {"12345", -10}}),
    test::RowName());

}  // namespace
}  // namespace tresilva
