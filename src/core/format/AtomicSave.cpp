#include "core/format/AreaWriter.h"
#include "core/format/SaveFaults.h"
#include "core/format/SavePaths.h"
#include "core/format/SaveSignals.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace area {

namespace {

using detail::folderOf;
using detail::followLinks;
using detail::restorePathFor;
using detail::SaveFaults;
using detail::saveFaults;
using detail::SaveSignalGuard;
using detail::temporaryPathFor;

SaveResult failure(const std::string& path, const std::string& reason) {
    return {false, "Cannot save \"" + path + "\": " + reason};
}

SaveResult failure(const std::string& path, int error) {
    return failure(path, std::strerror(error));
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

bool writeAllAt(int fd, std::string_view text, off_t offset) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n =
            ::pwrite(fd, text.data() + done, text.size() - done, offset + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A new name that replaces no file; where the file system cannot promise that, a second
// hard link does the same.
int renameWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    if (::link(from.c_str(), to.c_str()) != 0)
        return errno;
    ::unlink(from.c_str());
    return 0;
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

// Copies the whole of one open file over the start of another, from the first byte, and cuts
// the other to that length; 0 or the errno. `faults` injects a test's failures.
int copyOver(int from, int to, bool faults = false) {
    std::string buffer(std::size_t(1) << 20, '\0');
    const SaveFaults& injected = saveFaults();
    off_t offset = 0;
    for (;;) {
        ssize_t got = ::pread(from, buffer.data(), buffer.size(), offset);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (got == 0)
            break;
        std::string_view piece(buffer.data(), static_cast<std::size_t>(got));
        if (faults && injected.inPlaceWriteFailsAfter >= 0 &&
            offset + got > injected.inPlaceWriteFailsAfter) {
            piece = piece.substr(0, static_cast<std::size_t>(std::max<off_t>(
                                        0, injected.inPlaceWriteFailsAfter - offset)));
            if (!writeAllAt(to, piece, offset))
                return errno;
            return ENOSPC;
        }
        if (!writeAllAt(to, piece, offset))
            return errno ? errno : EIO;
        offset += got;
        if (faults && injected.inPlaceProgress)
            injected.inPlaceProgress(static_cast<std::uint64_t>(offset));
    }
    if (::ftruncate(to, offset) != 0)
        return errno;
    if (::fsync(to) != 0 && errno != EINVAL)
        return errno;
    return 0;
}

// Space for `size` bytes of the file, so that overwriting it cannot meet a full disk half way.
// A file system that cannot reserve ahead (EOPNOTSUPP) is written without.
int reserve(int fd, off_t size) {
    if (int error = saveFaults().reserveError)
        return error;
    if (size > 0 && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) != 0 && errno != EOPNOTSUPP &&
        errno != ENOSYS && errno != EINVAL)
        return errno;
    return 0;
}

// The old content of the target, copied into a file of its own beside it. It has the
// restore name only once it is complete and synced, so a copy that name shows is whole.
// Returns 0 and sets `copyFd` and `copy`, or the errno (nothing left behind).
int keepOldContent(int targetFd, const std::string& target, SaveSignalGuard& guard, int& copyFd,
                   std::string& copy) {
    std::string temp = temporaryPathFor(target);
    copyFd = ::mkstemp(temp.data());
    if (copyFd < 0)
        return errno;
    guard.track(temp);
    ::flock(copyFd, LOCK_EX);
    ::fchmod(copyFd, 0600);
    int error = copyOver(targetFd, copyFd);
    const std::string named = restorePathFor(target, temp);
    if (!error)
        error = renameWithoutReplacing(temp, named);
    if (!error)
        error = syncFolder(folderOf(target));
    if (error) {
        ::unlink(temp.c_str());
        guard.untrack(temp);
        ::close(copyFd);
        copyFd = -1;
        return error;
    }
    guard.untrack(temp);
    guard.track(named);
    copy = named;
    return 0;
}

// A file with several hard links is overwritten in place, so every name sees the new text:
// a rename would give only this name the new file and leave the others the old one. The space
// is reserved and the old content kept beside the file before its first byte changes; any
// failure puts the old content back. A kill in between leaves the copy, which the next open
// offers back; other signals wait until the file is whole.
SaveResult overwriteInPlace(const std::string& path, const std::string& target, int tempFd,
                            SaveSignalGuard& guard) {
    const int fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return failure(path, errno);
    struct stat newText;
    int error = ::fstat(tempFd, &newText) != 0 ? errno : 0;
    if (!error)
        error = reserve(fd, newText.st_size);
    int copyFd = -1;
    std::string copy;
    if (!error)
        error = keepOldContent(fd, target, guard, copyFd, copy);
    if (error) {
        ::close(fd);
        return failure(path, std::string(std::strerror(error)) + "; the file is unchanged");
    }
    std::string outcome;
    {
        SaveSignalGuard::Section untilWhole(guard);
        error = copyOver(tempFd, fd, true);
        if (error) {
            if (copyOver(copyFd, fd) == 0) {
                ::unlink(copy.c_str());
                outcome = "; the file was put back as it was";
            } else {
                guard.untrack(copy);
                outcome =
                    "; the file may be cut short: its old content is kept in \"" + copy + "\"";
            }
        } else {
            ::unlink(copy.c_str());
        }
    }
    if (::close(fd) != 0 && !error)
        error = errno;
    ::close(copyFd);
    if (error)
        return failure(path, std::strerror(error) + outcome);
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

    SaveSignalGuard guard;
    std::string temp = temporaryPathFor(target);
    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return failure(path, errno);
    guard.track(temp);
    // Held until the save ends: the next open of the file leaves a temporary file in use alone.
    ::flock(fd, LOCK_EX);
    auto discard = [&] {
        ::close(fd);
        ::unlink(temp.c_str());
    };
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
            discard();
            throw;
        }
        if (!written)
            error = writeError ? writeError : EIO;
    }
    if (!error && ::fsync(fd) != 0 && errno != EINVAL)
        error = errno;
    if (error) {
        discard();
        return failure(path, error);
    }
    if (exists && existing.st_nlink > 1) {
        SaveResult result = overwriteInPlace(path, target, fd, guard);
        discard();
        return result;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        error = errno;
        discard();
        return failure(path, error);
    }
    if (::close(fd) != 0)
        error = errno;
    if (error)
        return failure(path, error);
    if (int syncError = syncFolder(folderOf(target)))
        return failure(path, std::string("the file was replaced, but its folder could not be "
                                         "synced to disk: ") +
                                 std::strerror(syncError));
    return {true, {}};
}

namespace detail {
SaveFaults& saveFaults() {
    static SaveFaults faults;
    return faults;
}
} // namespace detail

} // namespace area
