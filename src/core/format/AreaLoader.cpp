#include "core/format/AreaReader.h"
#include "core/format/AreaText.h"

#include <cerrno>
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

// CR alone ends a line as every text editor reads it: it becomes LF (CR LF pairs stay).
std::string withLoneCrAsLf(std::string_view raw) {
    std::string out(raw);
    for (std::size_t i = 0; i < out.size(); ++i)
        if (out[i] == '\r' && (i + 1 >= out.size() || out[i + 1] != '\n'))
            out[i] = '\n';
    return out;
}

} // namespace

std::string normalizeAreaText(std::string_view raw) {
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

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

std::string describe(const std::string& path, const char* what, int error) {
    return std::string(what) + " \"" + path + "\": " + std::strerror(error);
}

// True when the loader would not change the text: every line ends in CR LF, none ends in
// a blank, there is no TAB (lone CRs are looked for before). Files this program saved look like
// that.
bool isNormalized(std::string_view text) {
    if (text.empty())
        return true;
    if (text.back() != '\n' || std::memchr(text.data(), '\t', text.size()))
        return false;
    for (std::size_t pos = 0; pos < text.size();) {
        const void* hit = std::memchr(text.data() + pos, '\n', text.size() - pos);
        std::size_t lf = static_cast<const char*>(hit) - text.data();
        if (lf == 0 || text[lf - 1] != '\r' || (lf >= 2 && text[lf - 2] == ' '))
            return false;
        pos = lf + 1;
    }
    return true;
}

// The whole file in one read into a buffer of its size (no growing copies).
bool readWhole(std::FILE* file, std::string& out) {
    struct stat info;
    if (::fstat(::fileno(file), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        out.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        if (out.capacity() > out.size()) {
            // Read straight into the reserved space.
            std::size_t before = out.size();
            out.resize(out.capacity());
            std::size_t got = std::fread(out.data() + before, 1, out.size() - before, file);
            out.resize(before + got);
            if (got == 0)
                break;
            continue;
        }
        std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
        out.append(buffer, got);
        if (got < sizeof buffer)
            break;
    }
    return !std::ferror(file);
}

} // namespace

LoadResult loadAreaText(const std::string& path) {
    LoadResult result;
    errno = 0;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        result.error = describe(path, "Cannot open", errno ? errno : ENOENT);
        return result;
    }
    std::string raw;
    if (!readWhole(file.get(), raw)) {
        result.error = describe(path, "Cannot read", errno ? errno : EIO);
        return result;
    }
    bool loneCr = hasLoneCarriageReturn(raw);
    if (loneCr)
        result.report.notes.push_back(
            {1, "lines ending in CR alone (without LF) were read as lines"});
    result.text = !loneCr && isNormalized(raw) ? std::move(raw) : normalizeAreaText(raw);
    result.ok = true;
    return result;
}

} // namespace area
