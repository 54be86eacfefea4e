#include "core/format/AreaReader.h"
#include "core/format/AreaText.h"
#include "core/format/FileRead.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/stat.h>

namespace area {

namespace {

// Appends one line without its line end: TABs become blanks, trailing blanks go, CR LF ends it.
void appendNormalizedLine(std::string& out, std::string_view line) {
    std::size_t start = out.size();
    out.append(line);
    for (std::size_t i = start; i < out.size(); ++i)
        if (out[i] == '\t')
            out[i] = ' ';
    while (out.size() > start && out.back() == ' ')
        out.pop_back();
    out += detail::kCrLf;
}

} // namespace

bool hasLoneCarriageReturn(std::string_view raw) {
    for (std::size_t pos = 0; pos < raw.size();) {
        const void* hit = std::memchr(raw.data() + pos, '\r', raw.size() - pos);
        if (!hit)
            return false;
        std::size_t cr = static_cast<std::size_t>(static_cast<const char*>(hit) - raw.data());
        if (cr + 1 >= raw.size() || raw[cr + 1] != '\n')
            return true;
        pos = cr + 2;
    }
    return false;
}

namespace {

// Eight bytes at a time, in the order they stand (the low byte first).
constexpr std::uint64_t kEveryByte = 0x0101010101010101ull;
constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7Full;

// The high bit of every byte of `word` that equals `c`, and no other bit.
std::uint64_t bytesEqualTo(std::uint64_t word, unsigned char c) {
    std::uint64_t x = word ^ (kEveryByte * c);
    // A byte's high bit ends up set exactly when that byte of x is zero.
    return ~(((x & kLowBits) + kLowBits) | x | kLowBits);
}

// isNormalizedAreaText for a text ending in LF, eight bytes at a step: a line at a time
// (memchr per line) took a fifth of a load. Every CR must be followed by LF and every LF
// follow a CR, so the CRs moved on by one byte are the LFs; a blank moved on by one byte
// meets no CR; there is no TAB. A byte moved out of one word goes into the next.
bool hasOnlyCleanCrLfLines(std::string_view text) {
    std::uint64_t crCarry = 0;
    std::uint64_t blankCarry = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += 8) {
        // The last step is padded with zero bytes, none of those looked for. A copy of a
        // fixed eight bytes is one load; one of a varying length would call memcpy each time.
        std::uint64_t word = 0;
        if (text.size() - pos >= 8)
            std::memcpy(&word, text.data() + pos, 8);
        else
            std::memcpy(&word, text.data() + pos, text.size() - pos);
        std::uint64_t cr = bytesEqualTo(word, '\r');
        std::uint64_t lf = bytesEqualTo(word, '\n');
        std::uint64_t blank = bytesEqualTo(word, ' ');
        if (bytesEqualTo(word, '\t') != 0 || ((cr << 8) | crCarry) != lf ||
            (((blank << 8) | blankCarry) & cr) != 0)
            return false;
        crCarry = cr >> 56;
        blankCarry = blank >> 56;
    }
    return crCarry == 0;
}

// CR alone ends a line as every text editor reads it: it becomes LF (CR LF pairs stay).
std::string withLoneCrAsLf(std::string_view raw) {
    std::string out(raw);
    for (std::size_t i = 0; i < out.size(); ++i)
        if (out[i] == '\r' && (i + 1 >= out.size() || out[i + 1] != '\n'))
            out[i] = '\n';
    return out;
}

} // namespace

bool isNormalizedAreaText(std::string_view text) {
    if (text.empty())
        return true;
    if (text.back() != '\n')
        return false;
    if constexpr (std::endian::native == std::endian::little)
        return hasOnlyCleanCrLfLines(text);
    return !hasLoneCarriageReturn(text) && normalizeAreaText(text) == text;
}

std::string normalizeAreaText(std::string_view raw) {
    if (std::endian::native == std::endian::little && isNormalizedAreaText(raw))
        return std::string(raw);
    if (hasLoneCarriageReturn(raw))
        return normalizeAreaText(withLoneCrAsLf(raw));
    // Files this program saved are normalized already: runs of lines that need no change
    // (CR LF ends, no TAB, no trailing blank) are copied in one piece.
    std::string out;
    out.reserve(raw.size() + raw.size() / 16 + 2);
    const char* data = raw.data();
    const std::size_t size = raw.size();
    auto findFrom = [&](char c, std::size_t from) {
        const void* hit = from < size ? std::memchr(data + from, c, size - from) : nullptr;
        return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - data) : size;
    };
    std::size_t nextTab = findFrom('\t', 0);
    std::size_t runStart = 0; // first byte not yet copied
    std::size_t pos = 0;
    while (pos < size) {
        std::size_t end = findFrom('\n', pos); // size when the last line has no line end
        std::size_t lineEnd = end;
        bool crlf = end < size && lineEnd > pos && data[lineEnd - 1] == '\r';
        if (crlf)
            --lineEnd; // the CR of a CR LF line end
        std::size_t next = end < size ? end + 1 : size;
        bool clean = crlf && nextTab >= lineEnd && !(lineEnd > pos && data[lineEnd - 1] == ' ');
        if (!clean) {
            out.append(data + runStart, pos - runStart);
            appendNormalizedLine(out, raw.substr(pos, lineEnd - pos));
            runStart = next;
        }
        pos = next;
        if (nextTab < pos)
            nextTab = findFrom('\t', pos);
    }
    out.append(data + runStart, size - runStart);
    return out;
}

LoadResult loadAreaText(const std::string& path) {
    LoadResult result;
    FileReadResult read = readWholeFile(path);
    if (!read.ok) {
        result.error = std::move(read.error);
        return result;
    }
    result.text = normalizeFileText(std::move(read.bytes), result.report);
    result.ok = true;
    return result;
}

std::string normalizeFileText(std::string raw, LoadReport& report) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (raw.starts_with(kByteOrderMark)) {
        raw.erase(0, kByteOrderMark.size());
        report.notes.push_back(
            {1, "a UTF-8 byte-order mark at the start of the file was read past; it is not "
                "saved"});
    }
    if (isNormalizedAreaText(raw))
        return raw;
    if (hasLoneCarriageReturn(raw))
        report.notes.push_back({1, "lines ending in CR alone (without LF) were read as lines"});
    return normalizeAreaText(raw);
}

} // namespace area
