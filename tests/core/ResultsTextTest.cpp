// The fifteen results as text, as the window copies them.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/ResultsText.h"

namespace tresilva::core {
namespace {

TEST(ResultsText, FifteenLinesOfCodeTabTrimmedCaptionInCurrencyOrder) {
    const std::string text = ResultsText([](int i) {
        if (i == 6) return std::string("100");
        if (i == 1) return std::string("       29,81969 ");
        return std::string(15, ' ') + std::to_string(i);
    });
    std::string expected = "DEM\t29,81969\n";
    const char* codes[] = {"ATS", "BEF", "ESP", "FIM", "FRF", "IEP", "ITL", "LUF", "NLG", "PTE", "EUR", "USD", "GBP", "JPY"};
    for (int i = 2; i <= 15; ++i) {
        expected += std::string(codes[i - 2]) + "\t" + (i == 6 ? std::string("100") : std::to_string(i)) + "\n";
    }
    EXPECT_EQ(text, expected);
}

// The padding is the spaces on either side; what stands between them, and any
// other blank, is part of the caption.
TEST(ResultsText, TrimmedCaptionDropsOnlyThePaddingSpaces) {
    const std::pair<const char*, const char*> rows[] = {
        {"   ", ""}, {"", ""}, {"  1 2  ", "1 2"}, {"x", "x"}, {"\t1 ", "\t1"}, {" \xC2\xA0" "5", "\xC2\xA0" "5"},
    };
    for (const auto& [caption, trimmed] : rows) EXPECT_EQ(TrimmedCaption(caption), trimmed) << caption;
}

// tresilva-convert writes its lines with the same writer, captions untrimmed.
TEST(ResultsText, ALineKeepsTheCaptionAsGiven) {
    EXPECT_EQ(ResultLine(1, "             29,81644"), "DEM\t             29,81644\n");
    EXPECT_EQ(ResultLine(15, ""), "JPY\t\n");
}

}  // namespace
}  // namespace tresilva::core
