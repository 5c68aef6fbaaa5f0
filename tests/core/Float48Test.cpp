// Float48: the store's rounding and bytes, the load's value.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Float48.h"
#include "core/ParseDecimal.h"
#include "tests/TestRows.h"
#include "tests/core/RecordingWindow.h"

namespace tresilva::core {
namespace {

using test::PrintTo;
using test::RowName;

using testing::Hex;

struct StoreRow {
    const char* name;
    long double value;
    const char* bytes;  // nullptr: "Floating point overflow"
};

class Store : public ::testing::TestWithParam<StoreRow> {};

// A row with null bytes expects Store to throw EOverflow with this exact message. Any other row
// expects the six bytes, shown as spaced upper-case hex pairs.
TEST_P(Store, Bytes) {
    const auto& row = GetParam();
    if (row.bytes == nullptr) {
        try {
            Float48::Store(row.value);
            // This is reached only if Store returned instead of throwing.
            FAIL() << "no error";
        } catch (const EOverflow& e) {
            EXPECT_STREQ(e.what(), "Floating point overflow");
        }
    } else {
        EXPECT_EQ(Hex(Float48::Store(row.value).bytes()), row.bytes);
    }
}

// The first byte is the exponent with a bias of 129, and the top bit of the last byte is the sign.
// The 39 fraction bits run little-endian up to the low seven bits of that last byte. For 100 =
// 1.5625 x 2^6 the exponent is 135 = 0x87, and the top fraction bits .1001 give 0x48. Rounding is
// half away from zero at bit 40. Results above exponent 255 throw, and results below 2^-128 store
// as six zero bytes.
INSTANTIATE_TEST_SUITE_P(
    Rates, Store,
    ::testing::Values(
        StoreRow{"Hundred", 100.0L, "87 00 00 00 00 48"},
        StoreRow{"Zero", 0.0L, "00 00 00 00 00 00"},
        StoreRow{"NegativeZero", -0.0L, "00 00 00 00 00 00"},
        StoreRow{"One", 1.0L, "81 00 00 00 00 00"},
        StoreRow{"MinusOne", -1.0L, "81 00 00 00 00 80"},
        StoreRow{"MinusHundred", -100.0L, "87 00 00 00 00 C8"},
        // 1 + 2^-40 lies exactly halfway: away from zero, up to 1 + 2^-39.
        StoreRow{"TieGoesUp", 1.0L + std::ldexp(1.0L, -40), "81 01 00 00 00 00"},
        StoreRow{"TieGoesAwayFromZeroNegative", -(1.0L + std::ldexp(1.0L, -40)), "81 01 00 00 00 80"},
        StoreRow{"BelowTieGoesDown", 1.0L + std::ldexp(1.0L, -40) - std::ldexp(1.0L, -63), "81 00 00 00 00 00"},
        // 2 - 2^-40 rounds up and carries into the exponent.
        StoreRow{"CarryIntoExponent", 2.0L - std::ldexp(1.0L, -40), "82 00 00 00 00 00"},
        StoreRow{"Largest", std::ldexp(2.0L - std::ldexp(1.0L, -39), 126), "FF FF FF FF FF 7F"},
        StoreRow{"LargestCarriesOver", std::ldexp(2.0L - std::ldexp(1.0L, -40), 126), nullptr},
        StoreRow{"TwoTo127", std::ldexp(1.0L, 127), nullptr},
        StoreRow{"Smallest", std::ldexp(1.0L, -128), "01 00 00 00 00 00"},
        StoreRow{"CarryIntoSmallest", std::ldexp(2.0L - std::ldexp(1.0L, -40), -129), "01 00 00 00 00 00"},
        StoreRow{"BelowSmallest", std::ldexp(1.0L, -129), "00 00 00 00 00 00"},
        // Below the smallest value nothing of the value is kept: no fraction, no sign.
        StoreRow{"JustBelowSmallest", std::ldexp(2.0L - std::ldexp(1.0L, -39), -129), "00 00 00 00 00 00"},
        StoreRow{"BelowSmallestNegative", -std::ldexp(1.5L, -129), "00 00 00 00 00 00"},
        StoreRow{"ExtendedSubnormal", std::ldexp(1.0L, -16440), "00 00 00 00 00 00"},
        StoreRow{"OneE40", ParseDecimal("1E40", ','), nullptr},
        StoreRow{"OneEMinus40", ParseDecimal("1E-40", ','), "00 00 00 00 00 00"},
        StoreRow{"ExtendedMax", LDBL_MAX, nullptr}),
    RowName());

// NaN is an invalid operation and infinity an overflow, so the two fail with different exception
// types.
TEST(Store, NotANumberAndInfinity) {
    EXPECT_THROW(Float48::Store(std::numeric_limits<long double>::quiet_NaN()), EInvalidOp);
    EXPECT_THROW(Float48::Store(std::numeric_limits<long double>::infinity()), EOverflow);
}

// An exponent byte of 0 means zero even when the fraction bytes are not zero. With the sign bit
// set it still loads as +0, so a Float48 never holds -0; Store likewise writes -0 as all zeros.
TEST(Load, ExponentZeroIsZeroWhateverTheOtherBytes) {
    EXPECT_EQ(Float48::FromBytes({0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}).Load(), 0.0L);
    EXPECT_FALSE(std::signbit(Float48::FromBytes({0, 0, 0, 0, 0, 0x80}).Load()));
}

TEST(Load, ValueFormula) {
    // (-1)^s x (1 + f / 2^39) x 2^(e - 129)
    EXPECT_EQ(Float48::FromBytes({0x87, 0, 0, 0, 0, 0x48}).Load(), 100.0L);
    // Exponent 0x81 gives 2^0, fraction byte 1 holds the lowest fraction bit (2^-39), and 0x80 in
    // the last byte makes the value negative.
    EXPECT_EQ(Float48::FromBytes({0x81, 1, 0, 0, 0, 0x80}).Load(), -(1.0L + std::ldexp(1.0L, -39)));
    EXPECT_EQ(Float48::FromBytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}).Load(),
              std::ldexp(2.0L - std::ldexp(1.0L, -39), 126));
    EXPECT_EQ(Float48::FromBytes({0x01, 0, 0, 0, 0, 0}).Load(), std::ldexp(1.0L, -128));
}

// Store must round nothing here, so each sample comes back byte for byte, including the largest
// magnitude with the sign set.
TEST(Load, StoreOfALoadIsTheSame) {
    // Every Float48 is an extended value: load then store gives the bytes back.
    const Float48::Bytes samples[] = {{0x81, 0x45, 0x2F, 0xA3, 0x58, 0x7A}, {0x8B, 0x0A, 0xD7, 0xA3, 0x08, 0x72},
                                      {0x88, 0x6D, 0xE7, 0xFB, 0x49, 0x81}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                                      {0x01, 0x12, 0x34, 0x56, 0x78, 0x1A}};
    for (const auto& b : samples) EXPECT_EQ(Float48::Store(Float48::FromBytes(b).Load()).bytes(), b);
}

}  // namespace
}  // namespace tresilva::core
