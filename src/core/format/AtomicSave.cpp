#include "core/format/AreaWriter.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace area {

namespace {

// As the kernel allows: a longer chain of links is a loop.
constexpr int kMaxLinkHops = 40;
// Longest file name most file systems take.
constexpr std::size_t kMaxNameLength = 255;

SaveResult failure(const std::string& path, const std::string& reason) {
    return {false, "Cannot save \"" + path + "\": " + reason};
}

SaveResult failure(const std::string& path, int error) {
    return failure(path, std::strerror(error));
}

std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Where a save lands: the path itself, or the end of its chain of symbolic links, so that
// the link stays and its target gets the text. A dangling link leads to the file it names,
// which the save creates. `error` is set when the chain cannot be followed.
std::string followLinks(const std::string& path, int& error) {
    std::string current = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info;
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        std::string target(static_cast<std::size_t>(PATH_MAX), '\0');
        ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length < 0) {
            error = errno;
            return current;
        }
        target.resize(static_cast<std::size_t>(length));
        if (target.empty() || target.front() != '/')
            target = folderOf(current) + "/" + target;
        current = target;
    }
    error = ELOOP;
    return current;
}

// Why a file of this kind cannot be replaced by a saved area, or nothing for a regular file.
const char* refusalFor(mode_t mode) {
    if (S_ISREG(mode))
        return nullptr;
    if (S_ISDIR(mode))
        return "it is a folder, not a file";
    if (S_ISFIFO(mode))
        return "it is a named pipe (FIFO), not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "it is a device, not a regular file";
    if (S_ISSOCK(mode))
        return "it is a socket, not a regular file";
    return "it is not a regular file";
}

// The temporary file sits beside the target so the rename stays on one file system; a name
// near the length limit gets a short temporary name instead of failing.
std::string temporaryPathFor(const std::string& target) {
    const std::string suffix = ".saving-XXXXXX";
    if (nameOf(target).size() + suffix.size() <= kMaxNameLength)
        return target + suffix;
    return folderOf(target) + "/.area" + suffix;
}

// Only root may give a file away; others keep at least the group when they belong to it.
void keepOwnerAndGroup(int fd, const struct stat& existing) {
    if (::fchown(fd, existing.st_uid, existing.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), existing.st_gid) != 0) {
        // Neither is allowed: the file is ours, as a new file would be.
    }
}

bool writeAll(int fd, std::string_view text) {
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

// Makes the rename itself durable. Folders some file systems cannot sync (EINVAL) or open
// for reading are skipped: the file is in place either way.
int syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    int error = 0;
    if (::fsync(fd) != 0 && errno != EINVAL)
        error = errno;
    ::close(fd);
    return error;
}

// Copies the whole of one open file into another; false with errno set on failure.
bool copyContents(int from, int to) {
    std::string buffer(std::size_t(1) << 20, '\0');
    for (;;) {
        ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (got == 0)
            return true;
        if (!writeAll(to, std::string_view(buffer.data(), static_cast<std::size_t>(got))))
            return false;
    }
}

// A file with several hard links is overwritten in place, so every name sees the new text:
// a rename would give only this name the new file and leave the others the old one. The
// temporary copy, written and synced before, is copied over it; it stays whole if this
// fails, and the message says where it is; on success it goes.
SaveResult overwriteInPlace(const std::string& path, const std::string& target,
                            const std::string& temp) {
    int error = 0;
    int from = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0)
        error = errno;
    int fd = error ? -1 : ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (!error && fd < 0)
        error = errno;
    if (!error && !copyContents(from, fd))
        error = errno;
    if (!error && ::fsync(fd) != 0 && errno != EINVAL)
        error = errno;
    if (fd >= 0 && ::close(fd) != 0 && !error)
        error = errno;
    if (from >= 0)
        ::close(from);
    if (error)
        return failure(path, std::string(std::strerror(error)) + "; the saved text is whole in \"" +
                                 temp + "\"");
    ::unlink(temp.c_str());
    return {true, {}};
}

} // namespace

SaveResult saveTextAtomically(const std::string& path, std::string_view text) {
    return saveAtomically(path, [text](const PieceSink& put) { return put(text); });
}

SaveResult saveAtomically(const std::string& path, const TextPieces& produce) {
    if (path.empty())
        return failure(path, ENOENT);
    // Renaming over a pipe, device or socket would silently swap it for a plain file. Checked
    // on the path first, as the system resolves it, since some links (/proc/self/fd) name no
    // file a save could create.
    struct stat existing;
    if (::stat(path.c_str(), &existing) == 0) {
        if (const char* refusal = refusalFor(existing.st_mode))
            return failure(path, refusal);
    }
    int linkError = 0;
    std::string target = followLinks(path, linkError);
    if (linkError)
        return failure(path, linkError);
    bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists) {
        if (const char* refusal = refusalFor(existing.st_mode))
            return failure(path, refusal);
    }
    // Renaming would replace a file we may not write to; refuse as writing in place would.
    if (exists && ::access(target.c_str(), W_OK) != 0)
        return failure(path, errno);

    std::string temp = temporaryPathFor(target);
    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return failure(path, errno);
    // Keep the owner, group and permissions of the file we replace, as editors that replace
    // by rename do; a new file gets the usual permissions.
    mode_t mode = 0666;
    if (exists) {
        mode = existing.st_mode & 07777;
        keepOwnerAndGroup(fd, existing);
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    int error = 0;
    if (::fchmod(fd, mode) != 0 && errno != EPERM)
        error = errno;
    if (!error) {
        int writeError = 0;
        bool written = false;
        try {
            written = produce([&](std::string_view piece) {
                if (writeAll(fd, piece))
                    return true;
                writeError = errno ? errno : EIO;
                return false;
            });
        } catch (...) {
            // The text could not be made (out of memory): the target stays as it was.
            ::close(fd);
            ::unlink(temp.c_str());
            throw;
        }
        if (!written)
            error = writeError ? writeError : EIO;
    }
    if (!error && ::fsync(fd) != 0 && errno != EINVAL)
        error = errno;
    if (::close(fd) != 0 && !error)
        error = errno;
    if (!error && exists && existing.st_nlink > 1)
        return overwriteInPlace(path, target, temp);
    if (!error && ::rename(temp.c_str(), target.c_str()) != 0)
        error = errno;
    if (error) {
        ::unlink(temp.c_str());
        return failure(path, error);
    }
    if (int syncError = syncFolder(folderOf(target)))
        return failure(path, std::string("the file was replaced, but its folder could not be "
                                         "synced to disk: ") +
                                 std::strerror(syncError));
    return {true, {}};
}

} // namespace area
