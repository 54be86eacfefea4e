#include "core/format/AreaReader.h"
#include "core/format/AreaText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace area {

std::string normalizeAreaText(std::string_view raw) {
    std::string out;
    out.reserve(raw.size() + raw.size() / 16 + 2);
    std::size_t pos = 0;
    while (pos < raw.size()) {
        const void* hit = std::memchr(raw.data() + pos, '\n', raw.size() - pos);
        std::size_t end = hit ? static_cast<const char*>(hit) - raw.data() : raw.size();
        std::size_t lineEnd = end;
        if (hit && lineEnd > pos && raw[lineEnd - 1] == '\r')
            --lineEnd; // the CR of a CR LF line end
        std::size_t start = out.size();
        out.append(raw.data() + pos, lineEnd - pos);
        for (std::size_t i = start; i < out.size(); ++i)
            if (out[i] == '\t')
                out[i] = ' ';
        while (out.size() > start && out.back() == ' ')
            out.pop_back();
        out += detail::kCrLf;
        pos = hit ? end + 1 : raw.size();
    }
    return out;
}

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

std::string describe(const std::string& path, const char* what, int error) {
    return std::string(what) + " \"" + path + "\": " + std::strerror(error);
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
    char buffer[1 << 16];
    for (;;) {
        std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
        raw.append(buffer, got);
        if (got < sizeof buffer)
            break;
    }
    if (std::ferror(file.get())) {
        result.error = describe(path, "Cannot read", errno ? errno : EIO);
        return result;
    }
    result.text = normalizeAreaText(raw);
    result.ok = true;
    return result;
}

} // namespace area
