#include "platform/data/Cp1252.h"

#include "tests/TestRows.h"

#include <gtest/gtest.h>

#include <string>

namespace tresilva {
namespace {
using test::PrintTo;

// The bytes 0x80..0x9F, where Windows-1252 differs from Latin-1, one by one:
// each reads as its character and is written back as the same byte. The five
// bytes the code page leaves undefined read as the C1 control of the same
// number, so a file read and written back keeps them.
struct HighByteRow {
    const char* name;
    unsigned char byte;
    const char* utf8;
};

class Cp1252HighByte : public ::testing::TestWithParam<HighByteRow> {};

TEST_P(Cp1252HighByte, ReadsAsItsCharacterAndIsWrittenBack) {
    const HighByteRow& row = GetParam();
    const std::string byte(1, static_cast<char>(row.byte));
    EXPECT_EQ(Cp1252ToUtf8(byte), row.utf8);
    EXPECT_EQ(Utf8ToCp1252(row.utf8), byte);
    // In a UTF-8 file, a lone byte that starts no sequence reads the same way.
    EXPECT_EQ(Utf8OrCp1252ToUtf8("a" + byte + "b"), "a" + std::string(row.utf8) + "b");
}

INSTANTIATE_TEST_SUITE_P(
    Cp1252, Cp1252HighByte,
    ::testing::Values(HighByteRow{"x80_Euro", 0x80, "\u20AC"}, HighByteRow{"x81_Undefined", 0x81, "\u0081"},
                      HighByteRow{"x82_LowQuote", 0x82, "\u201A"}, HighByteRow{"x83_Florin", 0x83, "\u0192"},
                      HighByteRow{"x84_LowDoubleQuote", 0x84, "\u201E"}, HighByteRow{"x85_Ellipsis", 0x85, "\u2026"},
                      HighByteRow{"x86_Dagger", 0x86, "\u2020"}, HighByteRow{"x87_DoubleDagger", 0x87, "\u2021"},
                      HighByteRow{"x88_Circumflex", 0x88, "\u02C6"}, HighByteRow{"x89_PerMille", 0x89, "\u2030"},
                      HighByteRow{"x8A_SCaron", 0x8A, "\u0160"}, HighByteRow{"x8B_LeftAngleQuote", 0x8B, "\u2039"},
                      HighByteRow{"x8C_OE", 0x8C, "\u0152"}, HighByteRow{"x8D_Undefined", 0x8D, "\u008D"},
                      HighByteRow{"x8E_ZCaron", 0x8E, "\u017D"}, HighByteRow{"x8F_Undefined", 0x8F, "\u008F"},
                      HighByteRow{"x90_Undefined", 0x90, "\u0090"}, HighByteRow{"x91_LeftQuote", 0x91, "\u2018"},
                      HighByteRow{"x92_RightQuote", 0x92, "\u2019"}, HighByteRow{"x93_LeftDoubleQuote", 0x93, "\u201C"},
                      HighByteRow{"x94_RightDoubleQuote", 0x94, "\u201D"}, HighByteRow{"x95_Bullet", 0x95, "\u2022"},
                      HighByteRow{"x96_EnDash", 0x96, "\u2013"}, HighByteRow{"x97_EmDash", 0x97, "\u2014"},
                      HighByteRow{"x98_Tilde", 0x98, "\u02DC"}, HighByteRow{"x99_TradeMark", 0x99, "\u2122"},
                      HighByteRow{"x9A_SmallSCaron", 0x9A, "\u0161"}, HighByteRow{"x9B_RightAngleQuote", 0x9B, "\u203A"},
                      HighByteRow{"x9C_SmallOE", 0x9C, "\u0153"}, HighByteRow{"x9D_Undefined", 0x9D, "\u009D"},
                      HighByteRow{"x9E_SmallZCaron", 0x9E, "\u017E"}, HighByteRow{"x9F_YDiaeresis", 0x9F, "\u0178"}),
    test::RowName());

// Outside 0x80..0x9F a byte is the character of the same number.
TEST(Cp1252, OtherBytesAreTheirOwnCharacter) {
    for (int b = 0; b < 0x100; ++b) {
        if (b >= 0x80 && b < 0xA0) continue;
        std::string expected;
        if (b < 0x80) expected = std::string(1, static_cast<char>(b));
        else expected = {static_cast<char>(0xC0 | (b >> 6)), static_cast<char>(0x80 | (b & 0x3F))};
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(Cp1252ToUtf8(byte), expected) << b;
        EXPECT_EQ(Utf8ToCp1252(expected), byte) << b;
    }
}

// Text given to a write: what the code page cannot hold, and what is not
// well-formed UTF-8, is written "?" (one per byte of a malformed sequence).
struct WriteRow {
    const char* name;
    std::string utf8;
    std::string cp1252;     // Utf8ToCp1252
    std::string wellFormed; // WellFormedUtf8
};

class Cp1252Write : public ::testing::TestWithParam<WriteRow> {};

TEST_P(Cp1252Write, WhatCannotBeWrittenIsAQuestionMark) {
    const WriteRow& row = GetParam();
    EXPECT_EQ(Utf8ToCp1252(row.utf8), row.cp1252);
    EXPECT_EQ(WellFormedUtf8(row.utf8), row.wellFormed);
    EXPECT_EQ(IsWellFormedUtf8(row.utf8), row.wellFormed == row.utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Cp1252, Cp1252Write,
    ::testing::Values(WriteRow{"Ascii", "USD=1,15455", "USD=1,15455", "USD=1,15455"},
                      WriteRow{"AccentedLatin", "Propri\xC3\xA9t\xC3\xA9s", "Propri\xE9t\xE9s", "Propri\xC3\xA9t\xC3\xA9s"},
                      WriteRow{"OutsideTheCodePage", "\xE2\x98\x83 \xF0\x9F\x98\x80", "? ?", "\xE2\x98\x83 \xF0\x9F\x98\x80"},
                      WriteRow{"LoneContinuationByte", "a\x80" "b", "a?b", "a?b"},
                      WriteRow{"CutSequence", "a\xE2\x82", "a??", "a??"},
                      WriteRow{"OverlongSlash", "\xC0\xAF", "??", "??"},
                      WriteRow{"Surrogate", "\xED\xA0\x80", "???", "???"},
                      WriteRow{"BeyondUnicode", "\xF4\x90\x80\x80", "????", "????"},
                      WriteRow{"ByteFF", "\xFF", "?", "?"}),
    test::RowName());

// A UTF-8 file keeps its well-formed text and reads a stray byte as its
// Windows-1252 character.
TEST(Cp1252, Utf8FileReadsStrayBytesAsWindows1252) {
    EXPECT_EQ(Utf8OrCp1252ToUtf8("caf\xC3\xA9 caf\xE9 \x80"), "caf\xC3\xA9 caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(Utf8OrCp1252ToUtf8("\xE2\x82"), "\xC3\xA2\xE2\x80\x9A");  // a cut sequence: two stray bytes
}

}  // namespace
}  // namespace tresilva
