// The keyboard and clipboard rules of the main window: moves through the grid
// of currencies, what a paste accepts and does, and the results as text.
#include <gtest/gtest.h>

#include <string>

#include "core/AmountPaste.h"
#include "core/Converter.h"
#include "core/CurrencyGrid.h"
#include "core/ResultsText.h"
#include "tests/core/RecordingWindow.h"

namespace tresilva::core {
namespace {

// The rows trace the grid's layout: Right adds 4 (1, 5, 9), Down adds 1 inside a column of four (6
// to 7), and 13, 14 and 15 sit below 4, 8 and 12. A move off an edge stays put, and indices 0 and
// 16 lie outside the grid, so any move from them gives 0.
TEST(CurrencyGrid, MovesWithinRowsAndColumnsAndStopsAtTheEdges) {
    struct Row {
        int from;
        GridMove move;
        int to;
    };
    const Row rows[] = {
        {1, GridMove::Right, 5},  {5, GridMove::Right, 9},   {9, GridMove::Right, 9},    // top row, right edge
        {9, GridMove::Left, 5},   {1, GridMove::Left, 1},                                // left edge
        {1, GridMove::Down, 2},   {4, GridMove::Down, 13},   {13, GridMove::Down, 13},   // first column, bottom
        {1, GridMove::Up, 1},     {13, GridMove::Up, 4},                                 // top edge
        {6, GridMove::Left, 2},   {6, GridMove::Right, 10},  {6, GridMove::Up, 5},  {6, GridMove::Down, 7},
        {12, GridMove::Down, 15}, {15, GridMove::Right, 15}, {15, GridMove::Left, 14}, {14, GridMove::Up, 8},
        {0, GridMove::Right, 0},  {16, GridMove::Left, 0},                               // no such currency
    };
    for (const Row& r : rows) {
        // The message names the start index and the move as its integer value, so a failing row
        // can be found among the twenty.
        EXPECT_EQ(GridNeighbour(r.from, r.move), r.to) << r.from << " move " << static_cast<int>(r.move);
    }
}

// The rows show that blanks are space, tab, CR and LF only, trimmed at both ends. What is left
// must be digits with at most one separator of either kind, which may lead or trail. Signs, inner
// spaces, exponents and a lone separator are refused, and so is a text that is empty or blank.
TEST(AmountPaste, AcceptsDigitsWithOneSeparatorTrimmed) {
    struct Row {
        std::string clipboard;
        const char* accepted;  // null: refused
    };
    const Row rows[] = {
        {"12,5", "12,5"},
        {"1.5", "1.5"},
        {"  100\n", "100"},
        {"\t7\r\n", "7"},
        {",5", ",5"},
        {"5.", "5."},
        {"abc", nullptr},
        {"", nullptr},
        {"   ", nullptr},
        {",", nullptr},
        {"1,2,3", nullptr},
        {"1.2,3", nullptr},
        {"-5", nullptr},
        {"1 000", nullptr},
        {"1e5", nullptr},
        {"\xC2\xA0" "5", nullptr},  // a non-breaking space is not a blank
    };
    for (const Row& r : rows) {
        const auto got = PastableAmount(r.clipboard);
        if (r.accepted) {
            ASSERT_TRUE(got.has_value()) << r.clipboard;
            EXPECT_EQ(*got, r.accepted);
        } else {
            EXPECT_FALSE(got.has_value()) << r.clipboard;
        }
    }
    // 255 characters is the limit, not a size beyond it.
    EXPECT_TRUE(PastableAmount(std::string(255, '9')).has_value());
    // The limit counts characters, so 256 nines are refused even though each one is a digit.
    EXPECT_FALSE(PastableAmount(std::string(256, '9')).has_value());
    // The length is checked after trimming: 257 characters arrive, 255 remain once the blank and
    // the line break go, so the paste is accepted with its trailing separator kept.
    EXPECT_EQ(PastableAmount(" " + std::string(254, '9') + ",\n"), std::string(254, '9') + ",");
}

// The rows show that the pasted separator becomes the converter's own ("1.5" gives "1,5"), that
// leading zeros drop ("007" gives "7") and that a leading separator gains a "0". SeparatorTyped
// ends true exactly when the pasted text holds a separator, whatever it was before.
TEST(AmountPaste, ReplacesTheDisplayAsDeleteThenTypingWould) {
    struct Row {
        char separator;
        std::string before;
        bool typedBefore;
        std::string amount;
        std::string display;
        bool typedAfter;
    };
    const Row rows[] = {
        {',', "123", false, "12,5", "12,5", true},
        {',', "123", false, "1.5", "1,5", true},
        {'.', "9.", true, "12,5", "12.5", true},
        {',', "4,", true, "100", "100", false},   // the separator typed before no longer counts
        {',', "4", false, "007", "7", false},     // typed zeros before a digit give way as typing does
        {',', "4", false, ",5", "0,5", true},
        {',', "4", false, "5,", "5,", true},
    };
    for (const Row& r : rows) {
        // Each row uses a fresh window and converter, so captions and recorded calls never carry
        // over between rows.
        testing::TRecordingWindow window;
        TConverter converter(window, r.separator);
        converter.InitFixedRates();
        // The rate texts are written with the converter's own separator, ',' or '.', to match the
        // row.
        converter.LoadEditableRates(r.separator == ',' ? "1,15455" : "1.15455", r.separator == ',' ? "0,70807" : "0.70807",
                                    r.separator == ',' ? "129,289" : "129.289");
        converter.SetDisplayText(r.before);
        converter.SetSeparatorTyped(r.typedBefore);
        // The calls made during setup are dropped, so the count below sees only what PasteAmount
        // itself did.
        window.calls.clear();
        converter.PasteAmount(r.amount);
        EXPECT_EQ(window.display, r.display) << r.amount;
        EXPECT_EQ(converter.SeparatorTyped(), r.typedAfter) << r.amount;
        // One conversion: the current panel is written once, after the display.
        EXPECT_EQ(window.captions[converter.Current()], r.display) << r.amount;
        int displays = 0;
        // rfind from position 0 is a prefix test, so this counts the calls whose text starts with
        // SetDisplayText.
        for (const auto& call : window.calls) displays += call.rfind("SetDisplayText", 0) == 0 ? 1 : 0;
        EXPECT_EQ(displays, 1) << r.amount;
    }
}

// ResultsText asks the callback for indices 1 to 15 and writes one "code, tab, trimmed caption"
// line for each. Index 6 checks a caption with no padding, and index 1 checks blanks on both
// sides.
TEST(ResultsText, FifteenLinesOfCodeTabTrimmedCaptionInCurrencyOrder) {
    const std::string text = ResultsText([](int i) {
        if (i == 6) return std::string("100");
        if (i == 1) return std::string("       29,81969 ");
        return std::string(15, ' ') + std::to_string(i);
    });
    std::string expected = "DEM\t29,81969\n";
    // These 14 codes follow DEM for indices 2 to 15, so codes[i - 2] pairs each index with its
    // code.
    const char* codes[] = {"ATS", "BEF", "ESP", "FIM", "FRF", "IEP", "ITL", "LUF", "NLG", "PTE", "EUR", "USD", "GBP", "JPY"};
    for (int i = 2; i <= 15; ++i) {
        expected += std::string(codes[i - 2]) + "\t" + (i == 6 ? std::string("100") : std::to_string(i)) + "\n";
    }
    EXPECT_EQ(text, expected);
    // A caption of blanks only trims to an empty text.
    EXPECT_EQ(TrimmedCaption("   "), "");
}

}  // namespace
}  // namespace tresilva::core
