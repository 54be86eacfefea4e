#include "core/format/FileRead.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace area {

namespace {

// Why a file of this kind is no area to read, or nothing for a regular file or a pipe.
const char* refusalFor(mode_t mode) {
    if (S_ISREG(mode) || S_ISFIFO(mode))
        return nullptr;
    if (S_ISDIR(mode))
        return "it is a folder, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "it is a device, not a regular file or a pipe";
    if (S_ISSOCK(mode))
        return "it is a socket, not a regular file or a pipe";
    return "it is not a regular file or a pipe";
}

// `Cannot read "f.are"` for a file, the bare name for a stream ("standard input").
std::string about(const char* what, const std::string& path) {
    return std::string(what) + " \"" + path + "\"";
}

FileReadResult failed(const std::string& prefix, const std::string& reason) {
    FileReadResult result;
    result.error = prefix + ": " + reason;
    return result;
}

// Reads to the end, into space of the file's size when it has one (no growing copies).
FileReadResult readAll(int fd, const std::string& label, std::uint64_t limit,
                       const struct stat& info) {
    FileReadResult result;
    std::string& out = result.bytes;
    if (S_ISREG(info.st_mode) && info.st_size > 0) {
        if (static_cast<std::uint64_t>(info.st_size) > limit)
            return failed(label,
                          "it is larger than " + sizeText(limit) + ", more than any area holds");
        out.reserve(static_cast<std::size_t>(info.st_size) + 1);
    }
    std::size_t step = std::size_t(1) << 16;
    for (;;) {
        if (out.capacity() - out.size() < step)
            out.reserve(out.capacity() + std::max(step, out.capacity() / 2));
        const std::size_t before = out.size();
        out.resize(out.capacity());
        ssize_t got = ::read(fd, out.data() + before, out.size() - before);
        out.resize(before + (got > 0 ? static_cast<std::size_t>(got) : 0));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return failed(label, std::strerror(errno));
        }
        if (got == 0)
            break;
        if (out.size() > limit)
            return failed(label,
                          "it goes on past " + sizeText(limit) + ", more than any area holds");
    }
    result.ok = true;
    return result;
}

} // namespace

std::string sizeText(std::uint64_t bytes) {
    const char* units[] = {"bytes", "KB", "MB", "GB"};
    int unit = 0;
    while (unit < 3 && bytes >= 1024 && bytes % 1024 == 0) {
        bytes /= 1024;
        ++unit;
    }
    return std::to_string(bytes) + " " + units[unit];
}

FileReadResult readWholeFile(const std::string& path, std::uint64_t limit) {
    // Checked before opening: opening some devices has effects of its own, or blocks.
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return failed(about("Cannot open", path), std::strerror(errno));
    if (const char* refusal = refusalFor(info.st_mode))
        return failed(about("Cannot open", path), refusal);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return failed(about("Cannot open", path), std::strerror(errno));
    // The file may have been swapped for another kind between the two looks.
    if (::fstat(fd, &info) != 0 || refusalFor(info.st_mode)) {
        const char* refusal = refusalFor(info.st_mode);
        ::close(fd);
        return failed(about("Cannot open", path), refusal ? refusal : std::strerror(errno));
    }
    FileReadResult result = readAll(fd, about("Cannot read", path), limit, info);
    ::close(fd);
    return result;
}

FileReadResult readWholeStream(int fd, const std::string& name, std::uint64_t limit) {
    struct stat info;
    if (::fstat(fd, &info) != 0)
        return failed(name, std::strerror(errno));
    if (S_ISCHR(info.st_mode) && ::isatty(fd))
        return readAll(fd, name, limit, info);
    if (const char* refusal = refusalFor(info.st_mode))
        return failed(name, refusal);
    return readAll(fd, name, limit, info);
}

} // namespace area
