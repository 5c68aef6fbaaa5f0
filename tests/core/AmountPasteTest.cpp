// What a paste accepts, and what it does to the display.
#include <gtest/gtest.h>

#include <string>

#include "core/AmountPaste.h"
#include "core/Converter.h"
#include "tests/core/RecordingWindow.h"

namespace tresilva::core {
namespace {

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
    EXPECT_FALSE(PastableAmount(std::string(256, '9')).has_value());
    EXPECT_EQ(PastableAmount(" " + std::string(254, '9') + ",\n"), std::string(254, '9') + ",");
}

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
        testing::TRecordingWindow window;
        TConverter converter(window, r.separator);
        converter.InitFixedRates();
        converter.LoadEditableRates(r.separator == ',' ? "1,15455" : "1.15455", r.separator == ',' ? "0,70807" : "0.70807",
                                    r.separator == ',' ? "129,289" : "129.289");
        converter.SetDisplayText(r.before);
        converter.SetSeparatorTyped(r.typedBefore);
        window.calls.clear();
        converter.PasteAmount(r.amount);
        EXPECT_EQ(window.display, r.display) << r.amount;
        EXPECT_EQ(converter.SeparatorTyped(), r.typedAfter) << r.amount;
        // One conversion: the current panel is written once, after the display.
        EXPECT_EQ(window.captions[converter.Current()], r.display) << r.amount;
        int displays = 0;
        for (const auto& call : window.calls) displays += call.rfind("SetDisplayText", 0) == 0 ? 1 : 0;
        EXPECT_EQ(displays, 1) << r.amount;
    }
}

}  // namespace
}  // namespace tresilva::core
