/*
 * These tests pin how a flag field converts between text and a number held as a double. Text made
 * of bars, plain numbers or letters becomes the sum of its bit values, and a number becomes its
 * set bits joined by bars from low to high. Bit tests truncate toward zero and look only at the
 * low 32 bits. leadingInt reads a signed integer prefix and clamps it to the int range.
 */
#include "core/model/FlagCodec.h"

#include "core/model/TextNumber.h"

#include <gtest/gtest.h>

using namespace area;

// Upper-case letters count from bit 0, so "AD" is 1 + 8 = 9, and "a" gives bit 26. Unreadable text
// such as "junk" gives 0, and so does the empty string.
TEST(FlagCodec, TextToNumberAcceptsBarsPlainNumbersAndLetters) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"1|8|64", 73},
        {"73", 73},
        {"2|4", 6},
        {"6", 6},
        {"0", 0},
        {"", 0},
        {"AD", 9},
        {"1|2147483648", 2147483649.0},
        {"4294967296", 4294967296.0},
        {"a", 67108864},
        {"A|8", 9},
        {"junk", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(flagTextToNumber(c.text), c.value) << c.text;
}

TEST(FlagCodec, NumberToTextKeepsLow32BitsAscending) {
    EXPECT_EQ(flagText(0), "0");
    // A negative number prints as "0", though hasBit still finds bits set in it.
    EXPECT_EQ(flagText(-5), "0");
    EXPECT_EQ(flagText(13), "1|4|8");
    // 5.7 is truncated to 5, which is 1 + 4.
    EXPECT_EQ(flagText(5.7), "1|4");
    EXPECT_EQ(flagText(33281), "1|512|32768");
    // Bit 32 falls outside the low 32 bits, so only the 2 is printed.
    EXPECT_EQ(flagText(4294967296.0 + 2), "2");
    EXPECT_EQ(flagText(2147483648.0), "2147483648");
}

TEST(FlagCodec, BitHelpers) {
    EXPECT_TRUE(hasBit(5.7, 0));
    EXPECT_FALSE(hasBit(5.7, 1));
    EXPECT_TRUE(hasBit(5.7, 2));
    // Bit 32 is never set, whatever the value.
    EXPECT_FALSE(hasBit(1, 32));
    // bitValue(27) is 2 to the 27th.
    EXPECT_EQ(bitValue(27), 134217728.0);
}

// A bit test truncates toward zero and looks at the low 32 bits in two's complement, as the
// game's integer conversion does: a negative number is not "no flags".
TEST(FlagCodec, BitTestsOfNegativeAndLargeNumbers) {
    struct Case {
        double value;
        int bit;
        bool set;
    };
    const Case cases[] = {
        {-1, 0, true},
        {-1, 31, true},
        {-1.9, 5, true},
        {-2, 0, false},
        {-2, 1, true},
        {-0.5, 0, false},
        {-2147483648.0, 31, true},
        {-2147483648.0, 0, false},
        {4294967296.0 + 4, 2, true},
        {4294967296.0 + 4, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hasBit(c.value, c.bit), c.set) << c.value << " bit " << c.bit;
}

TEST(TextNumber, LeadingInteger) {
    EXPECT_EQ(leadingInt("+0350"), 350);
    EXPECT_EQ(leadingInt("-12abc"), -12);
    EXPECT_EQ(leadingInt(""), 0);
    EXPECT_EQ(leadingInt("abc"), 0);
    // A value past the int range is clamped to 2147483647.
    EXPECT_EQ(leadingInt("99999999999999"), 2147483647);
    EXPECT_EQ(canonicalInt(" +0350"), "350");
}
