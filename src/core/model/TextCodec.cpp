/*
 * Converts area text between Windows-1252 bytes and UTF-8, passing each character through its
 * Unicode code point. Bytes from 0x80 to 0x9F use the 32-entry table; every other byte is its own
 * code point. In the other direction, UTF-8 is decoded one sequence at a time and each character
 * is looked back up to its byte. Malformed UTF-8, and characters with no byte, become the caller's
 * replacement byte and clear the lossless flag.
 */
#include "core/model/TextCodec.h"

#include <array>

namespace area {

namespace {

// 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Writes the one-, two- or three-byte form. For example, 0xE9 gives 0xC3 (0xC0 | 0xE9 >> 6) and
// then 0xA9 (0x80 | 0x29).
void appendUtf8(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

// Decodes one UTF-8 sequence at `pos`; returns the character and advances, or nullopt
// (advancing one byte) for a malformed sequence.
std::optional<char32_t> decodeUtf8(std::string_view in, std::size_t& pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(in[i]); };
    unsigned char lead = byte(pos);
    int extra = 0;
    char32_t ch = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        ch = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        ch = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        ch = lead & 0x07;
    } else {
        // Every failure advances exactly one byte, so the caller writes one replacement per bad
        // byte and resumes at the next byte.
        ++pos;
        return std::nullopt;
    }
    if (pos + static_cast<std::size_t>(extra) >= in.size()) { // truncated sequence
        ++pos;
        return std::nullopt;
    }
    for (int i = 1; i <= extra; ++i) {
        unsigned char b = byte(pos + static_cast<std::size_t>(i));
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return std::nullopt;
        }
        ch = (ch << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    // For example, E0 80 80 decodes to 0, which is under the three-byte minimum of 0x800.
    if (ch < kMinimum[extra] || (ch >= 0xD800 && ch <= 0xDFFF) || ch > 0x10FFFF) {
        ++pos;
        return std::nullopt;
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return ch;
}

} // namespace

char32_t cp1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

// A code point from 0x80 to 0x9F gets a byte only if the table holds it, found by a linear scan of
// the 32 entries.
std::optional<unsigned char> unicodeToCp1252(char32_t ch) {
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return static_cast<unsigned char>(ch);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == ch)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    // The reserve is only a size guess, since high bytes take two or three UTF-8 bytes; the string
    // grows past it when needed.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char c : bytes)
        appendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

Cp1252Result utf8ToCp1252(std::string_view utf8, char replacement) {
    Cp1252Result result;
    result.bytes.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        // decodeUtf8 always advances pos by at least one, so the loop ends, and each character or
        // bad byte yields exactly one output byte.
        std::optional<char32_t> ch = decodeUtf8(utf8, pos);
        std::optional<unsigned char> byte = ch ? unicodeToCp1252(*ch) : std::nullopt;
        if (byte) {
            result.bytes += static_cast<char>(*byte);
        } else {
            result.bytes += replacement;
            result.lossless = false;
        }
    }
    return result;
}

} // namespace area
