#include "core/format/AreaWriter.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace area {

namespace {

SaveResult failure(const std::string& path, int error) {
    return {false, "Cannot save \"" + path + "\": " + std::strerror(error)};
}

// A save through a symbolic link replaces the file it points to, not the link.
std::string resolveTarget(const std::string& path) {
    struct stat info;
    if (lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        if (char* real = realpath(path.c_str(), nullptr)) {
            std::string resolved(real);
            std::free(real);
            return resolved;
        }
    }
    return path;
}

bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

SaveResult saveTextAtomically(const std::string& path, const std::string& text) {
    if (path.empty())
        return failure(path, ENOENT);
    std::string target = resolveTarget(path);
    struct stat existing;
    bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return failure(path, EISDIR);
    // Renaming would replace a file we may not write to; refuse as writing in place would.
    if (exists && ::access(target.c_str(), W_OK) != 0)
        return failure(path, errno);

    std::string temp = target + ".saving-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return failure(path, errno);
    // Keep the permissions of the file we replace; a new file gets the usual ones.
    mode_t mode = 0666;
    if (exists) {
        mode = existing.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    int error = 0;
    if (::fchmod(fd, mode) != 0 && errno != EPERM)
        error = errno;
    if (!error && !writeAll(fd, text))
        error = errno;
    if (!error && ::fsync(fd) != 0 && errno != EINVAL)
        error = errno;
    if (::close(fd) != 0 && !error)
        error = errno;
    if (!error && ::rename(temp.c_str(), target.c_str()) != 0)
        error = errno;
    if (error) {
        ::unlink(temp.c_str());
        return failure(path, error);
    }
    return {true, {}};
}

} // namespace area
