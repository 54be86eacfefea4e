#include "core/model/FlagCodec.h"

#include "core/model/TextNumber.h"

#include <cmath>
#include <cstdint>

namespace area {

namespace {

bool isLetterForm(std::string_view piece) {
    if (piece.empty())
        return false;
    for (char c : piece) {
        bool upper = c >= 'A' && c <= 'Z';
        bool lower = c >= 'a' && c <= 'f';
        if (!upper && !lower)
            return false;
    }
    return true;
}

double letterValue(std::string_view piece) {
    double sum = 0;
    for (char c : piece) {
        int bit = (c >= 'A' && c <= 'Z') ? c - 'A' : 26 + (c - 'a');
        sum += bitValue(bit);
    }
    return sum;
}

// A piece's leading decimal number, in double precision: a flag bit of 2^31 or more must
// not be clamped to the 32-bit integer range.
double pieceValue(std::string_view piece) {
    std::size_t i = 0;
    while (i < piece.size() && piece[i] == ' ')
        ++i;
    bool negative = false;
    if (i < piece.size() && (piece[i] == '+' || piece[i] == '-')) {
        negative = piece[i] == '-';
        ++i;
    }
    double value = 0;
    for (; i < piece.size() && piece[i] >= '0' && piece[i] <= '9'; ++i)
        value = value * 10 + (piece[i] - '0');
    return negative ? -value : value;
}

// The low 32 bits of the value truncated toward zero, in two's complement: -1 has every bit
// set, as the game's integer conversion gives it.
std::uint32_t low32(double value) {
    if (!std::isfinite(value))
        return 0;
    double wrapped = std::fmod(std::trunc(value), 4294967296.0);
    if (wrapped < 0)
        wrapped += 4294967296.0;
    return static_cast<std::uint32_t>(wrapped);
}

} // namespace

bool isOverlongFlagText(std::string_view text) {
    constexpr std::size_t kMostDigits = 20; // 2^64 has 20 digits
    std::size_t run = 0;
    for (char c : text) {
        bool digit = c >= '0' && c <= '9';
        run = digit ? run + 1 : 0;
        if (run > kMostDigits)
            return true;
    }
    return false;
}

double flagTextToNumber(std::string_view text) {
    if (isOverlongFlagText(text))
        return 0;
    double sum = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t bar = text.find('|', start);
        std::string_view piece = text.substr(
            start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
        sum += isLetterForm(piece) ? letterValue(piece) : pieceValue(piece);
        if (bar == std::string_view::npos)
            break;
        start = bar + 1;
    }
    return std::isfinite(sum) ? sum : 0;
}

std::string flagText(double value) {
    // Zero or less is written "0": a negative sum is no set of flags a file should hold.
    std::uint32_t bits = value > 0 ? low32(value) : 0;
    if (bits == 0)
        return "0";
    std::string out;
    for (int bit = 0; bit < 32; ++bit) {
        if (bits & (std::uint32_t(1) << bit)) {
            if (!out.empty())
                out += '|';
            out += std::to_string(std::uint64_t(1) << bit);
        }
    }
    return out;
}

bool hasBit(double value, int bit) {
    if (bit < 0 || bit > 31)
        return false;
    return (low32(value) >> bit) & 1u;
}

double bitValue(int bit) {
    return std::ldexp(1.0, bit);
}

} // namespace area
