/*
 * Tests conversion between CP1252 bytes, Unicode code points and UTF-8. utf8ToCp1252 returns the
 * bytes together with a lossless flag, which is cleared whenever any input had to become '?'.
 */
#include "core/model/TextCodec.h"

#include <gtest/gtest.h>

using namespace area;

TEST(TextCodec, EveryByteRoundTripsThroughUnicodeAndUtf8) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        auto byte = static_cast<unsigned char>(b);
        EXPECT_EQ(unicodeToCp1252(cp1252ToUnicode(byte)), byte) << b;
        all += static_cast<char>(byte);
    }
    // All 256 bytes go to UTF-8 and back unchanged, with nothing flagged, including the bytes
    // CP1252 leaves undefined.
    Cp1252Result back = utf8ToCp1252(cp1252ToUtf8(all));
    EXPECT_TRUE(back.lossless);
    EXPECT_EQ(back.bytes, all);
}

TEST(TextCodec, KnownCharacters) {
    EXPECT_EQ(cp1252ToUnicode(0x80), U'\u20AC'); // euro sign
    EXPECT_EQ(cp1252ToUnicode(0x92), U'\u2019'); // right single quote
    EXPECT_EQ(cp1252ToUnicode(0x81), U'\u0081'); // undefined byte keeps its number
    EXPECT_EQ(cp1252ToUnicode(0xE9), U'\u00E9');
    EXPECT_EQ(cp1252ToUtf8("caf\xE9 \x80"), "caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(utf8ToCp1252("\xE2\x80\x9Cq\xE2\x80\x9D").bytes, "\x93q\x94");
}

TEST(TextCodec, UnrepresentableAndMalformedInputIsReplacedAndFlagged) {
    struct Case {
        const char* utf8;
        const char* bytes;
    } cases[] = {
        {"\xE4\xB8\xAD", "?"},     // CJK character: no byte
        {"\xF0\x9F\x98\x80", "?"}, // emoji: no byte
        {"a\xC3", "a?"},           // truncated sequence
        {"\xC0\xAF", "??"},        // overlong slash
        {"\xED\xA0\x80", "???"},   // surrogate
        {"\xFF"
         "b",
         "?b"}, // never valid in UTF-8
    };
    // A valid but unmappable character becomes a single '?'. Each byte of an invalid sequence gets
    // its own '?', as with the overlong and surrogate cases.
    for (const auto& c : cases) {
        Cp1252Result r = utf8ToCp1252(c.utf8);
        EXPECT_EQ(r.bytes, c.bytes) << c.utf8;
        EXPECT_FALSE(r.lossless) << c.utf8;
    }
    EXPECT_TRUE(utf8ToCp1252("plain ascii").lossless);
}
