// Names match without regard to ASCII case, whatever the user's locale.
#include "platform/data/AsciiCase.h"

#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <string>

#include "platform/data/Resources.h"

namespace tresilva {
namespace {

TEST(AsciiCase, FoldsAsciiLettersOnly) {
    EXPECT_TRUE(SameText("crHandPoint", "CRHANDPOINT"));
    EXPECT_TRUE(SameText("clBtnFace", "CLBTNFACE"));
    EXPECT_TRUE(SameText("", ""));
    EXPECT_FALSE(SameText("crHandPoint", "crHandPoin"));
    EXPECT_FALSE(SameText("Strings", "Strinks"));
    // Not letters: "@" and "`" sit next to "A" and "a" but do not fold.
    EXPECT_FALSE(SameText("@", "`"));
    EXPECT_FALSE(SameText("[", "{"));
    // UTF-8 sequences compare as they are: "É" is not "é", "İ" is not "i".
    EXPECT_FALSE(SameText("\xC3\x89", "\xC3\xA9"));
    EXPECT_FALSE(SameText("\xC4\xB0", "i"));
    EXPECT_EQ(AsciiLower('Z'), 'z');
    EXPECT_EQ(AsciiLower('\xC3'), '\xC3');
    EXPECT_TRUE(IsAsciiUpper('O'));
    EXPECT_FALSE(IsAsciiUpper('n'));
}

// Under Turkish rules the C library does not fold "I" to "i"; the names still match.
TEST(AsciiCase, SameUnderTheTurkishLocale) {
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "tr_TR.UTF-8") == nullptr) GTEST_SKIP() << "tr_TR.UTF-8 is not installed (run make setup)";
    EXPECT_NE(std::tolower('I'), 'i');  // the premise: the locale-dependent fold differs
    EXPECT_TRUE(SameText("CRHANDPOINT", "crHandPoint"));
    EXPECT_TRUE(SameText("INFO", "info"));
    EXPECT_TRUE(FindResource("LAYOUTS/MAIN.LAYOUT").has_value());  // stored as layouts/Main.layout
    std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace
}  // namespace tresilva
