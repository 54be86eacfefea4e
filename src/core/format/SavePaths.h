#pragma once

// Where a save writes: the file a path leads to, and the names of the files a save keeps
// beside it while it runs.

#include <string>

namespace area::detail {

std::string folderOf(const std::string& path);
std::string nameOf(const std::string& path);

// The path itself, or the end of its chain of symbolic links, so that the link stays and its
// target gets the text. A dangling link leads to the file it names, which the save creates.
// `error` is set when the chain cannot be followed.
std::string followLinks(const std::string& path, int& error);

// mkstemp templates beside the target: the new text ("NAME.saving-XXXXXX", a short name
// near the length limit) and the old content of a file overwritten in place, complete once
// it has its name ("NAME.restore-XXXXXX").
inline constexpr const char* kSavingInfix = ".saving-";
inline constexpr const char* kRestoreInfix = ".restore-";
std::string temporaryPathFor(const std::string& target);
// The restore copy's name for a temporary file of the target (same six letters).
std::string restorePathFor(const std::string& target, const std::string& temporary);

} // namespace area::detail
