#include "Vexl.Math.Hexadecimal.h"

#include "Vexl.TestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vexl;
using namespace vexl::test;

TEST(Hexadecimal, OpeningAndRefresh) {
    struct Case {
        Extended Value;
        const char* Hex;
        Int64 LongWord;
        Integer IntegerValue;
    } Cases[] = {
        {-1, "FFFFFFFF", 4294967295LL, -1},
        {5e9L, "0", 0, 0}, // outside the 32-bit range
        {255.9L, "FF", 255, 255},
        {-255.9L, "FFFFFF01", 4294967041LL, -255}, // truncated toward zero
        {0, "0", 0, 0},
        {4294967295.0L, "FFFFFFFF", 4294967295LL, -1},
        {4294967295.5L, "0", 0, 0},
        {2147483648.0L, "80000000", 2147483648LL, -2147483647 - 1},
        {2147483647.0L, "7FFFFFFF", 2147483647LL, 2147483647},
        {-2147483648.0L, "80000000", 2147483648LL, -2147483647 - 1},
        {-2147483648.5L, "0", 0, 0},
        {48879, "BEEF", 48879, 48879},
        {1e4000L, "0", 0, 0},
        {Inf, "0", 0, 0},
        {-Inf, "0", 0, 0},
        {NaN, "0", 0, 0},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(static_cast<double>(C.Value));
        const TVexlHexValues V = HexValuesFromFloat(C.Value);
        EXPECT_EQ(V.HexText, C.Hex);
        EXPECT_EQ(V.LongWord, C.LongWord);
        EXPECT_EQ(V.IntegerValue, C.IntegerValue);
        EXPECT_EQ(V.Value, static_cast<Cardinal>(C.LongWord));
    }
}

TEST(Hexadecimal, EditsFeedTheirBitsBack) {
    EXPECT_EQ(HexValueFromInteger(-1), 0xFFFFFFFFu);
    EXPECT_EQ(HexValueFromInteger(-2147483647 - 1), 0x80000000u);
    EXPECT_EQ(HexValueFromInteger(255), 0xFFu);
    EXPECT_EQ(HexValueFromLongWord(4294967295LL), 0xFFFFFFFFu);
    EXPECT_EQ(HexValueFromLongWord(4294967296LL + 5), 5u); // the low 32 bits
    EXPECT_EQ(HexValueFromLongWord(-1), 0xFFFFFFFFu);
    EXPECT_EQ(HexValueFromLongWord(std::numeric_limits<Int64>::min()), 0u);
    EXPECT_EQ(HexValues(0xDEADBEEFu),
              (TVexlHexValues{0xDEADBEEFu, "DEADBEEF", 3735928559LL, -559038737}));
}
