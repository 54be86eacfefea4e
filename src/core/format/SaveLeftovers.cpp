/*
 * Finds the files a stopped save left beside a target file and restores the target from a copy.
 * tidySaveLeftovers follows links to the real target and scans its folder for names made of the
 * target's name, a saving or restore infix and six letters. Of these, unlocked regular files with
 * the saving infix are deleted and those with the restore infix are listed, and both lists are
 * sorted. restoreFromCopy writes a copy's bytes over the target in place, truncates and syncs it,
 * and deletes the copy only when every step succeeded.
 */
#include "core/format/SaveLeftovers.h"

#include "core/format/SavePaths.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace area {

namespace {

constexpr std::size_t kUniqueLetters = 6;

struct FolderCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

// "NAME.saving-" or "NAME.restore-" and the six letters mkstemp gave.
bool isLeftoverName(const std::string& entry, const std::string& stem) {
    // Only the length and the stem are checked, not which six characters follow.
    return entry.size() == stem.size() + kUniqueLetters && entry.rfind(stem, 0) == 0;
}

// A save under way holds a lock on its files; a leftover of a stopped one holds none.
bool inUse(const std::string& path) {
    // O_NOFOLLOW makes a symbolic link fail to open, so it counts as in use and is skipped.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return true; // gone, or not ours to judge
    // Only EWOULDBLOCK counts as locked; a lock that succeeds is released again by close.
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return locked;
}

SaveResult failure(const std::string& path, const std::string& copy, int error) {
    return {false,
            "Cannot restore \"" + path + "\" from \"" + copy + "\": " + std::strerror(error)};
}

} // namespace

SaveLeftovers tidySaveLeftovers(const std::string& path) {
    SaveLeftovers found;
    int linkError = 0;
    const std::string target = detail::followLinks(path, linkError);
    if (linkError)
        return found;
    const std::string folder = detail::folderOf(target);
    const std::string name = detail::nameOf(target);
    const std::string saving = name + detail::kSavingInfix;
    const std::string restore = name + detail::kRestoreInfix;
    std::unique_ptr<DIR, FolderCloser> dir(::opendir(folder.c_str()));
    if (!dir)
        return found;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string entryName = entry->d_name;
        const bool isSaving = isLeftoverName(entryName, saving);
        if (!isSaving && !isLeftoverName(entryName, restore))
            continue;
        const std::string leftover = folder + "/" + entryName;
        struct stat info;
        // lstat does not follow links, so only regular files themselves are touched.
        if (::lstat(leftover.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || inUse(leftover))
            continue;
        if (!isSaving)
            found.restoreCopies.push_back(leftover);
        else if (::unlink(leftover.c_str()) == 0)
            found.removed.push_back(leftover);
    }
    // Sorting keeps both lists independent of directory order.
    std::sort(found.removed.begin(), found.removed.end());
    std::sort(found.restoreCopies.begin(), found.restoreCopies.end());
    return found;
}

SaveResult restoreFromCopy(const std::string& path, const std::string& copy) {
    int linkError = 0;
    const std::string target = detail::followLinks(path, linkError);
    if (linkError)
        return failure(path, copy, linkError);
    const int from = ::open(copy.c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0)
        return failure(path, copy, errno);
    // In place: every hard link of the file gets its content back. Stopped part way, the
    // copy is still there to be offered again.
    const int to = ::open(target.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    int error = to < 0 ? errno : 0;
    std::string buffer(std::size_t(1) << 20, '\0');
    off_t offset = 0;
    while (!error) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        // An interrupted read is retried; end of file or another error ends the loop.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            error = got < 0 ? errno : 0;
            break;
        }
        // pwrite may write less than asked, so the loop resumes at done until the chunk is written
        // or fails.
        for (ssize_t done = 0; !error && done < got;) {
            const ssize_t n = ::pwrite(to, buffer.data() + done,
                                       static_cast<std::size_t>(got - done), offset + done);
            if (n < 0 && errno != EINTR)
                error = errno;
            else if (n > 0)
                done += n;
        }
        offset += got;
    }
    if (!error && ::ftruncate(to, offset) != 0)
        error = errno;
    // EINVAL from fsync is taken as a file that cannot be synced, not as a failure.
    if (!error && ::fsync(to) != 0 && errno != EINVAL)
        error = errno;
    if (to >= 0 && ::close(to) != 0 && !error)
        error = errno;
    ::close(from);
    if (error)
        return failure(path, copy, error);
    ::unlink(copy.c_str());
    return {true, {}};
}

} // namespace area
