#include "core/format/SavePaths.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace area::detail {

namespace {
// As the kernel allows: a longer chain of links is a loop.
constexpr int kMaxLinkHops = 40;
// Longest file name most file systems take.
constexpr std::size_t kMaxNameLength = 255;
constexpr std::size_t kUniqueLetters = 6; // the XXXXXX of mkstemp
} // namespace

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

// The temporary file sits beside the target so the rename stays on one file system; a name
// near the length limit gets a short temporary name instead of failing.
std::string temporaryPathFor(const std::string& target) {
    const std::string suffix = std::string(kSavingInfix) + "XXXXXX";
    const std::string restore = std::string(kRestoreInfix) + "XXXXXX";
    if (nameOf(target).size() + std::max(suffix.size(), restore.size()) <= kMaxNameLength)
        return target + suffix;
    return folderOf(target) + "/.area" + suffix;
}

std::string restorePathFor(const std::string& target, const std::string& temporary) {
    const std::string letters = temporary.substr(temporary.size() - kUniqueLetters);
    if (temporary.rfind(target + kSavingInfix, 0) == 0)
        return target + kRestoreInfix + letters;
    return folderOf(target) + "/.area" + kRestoreInfix + letters;
}

} // namespace area::detail
