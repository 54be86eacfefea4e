#pragma once

// What a save stopped by a kill (SIGKILL, a power cut) leaves beside its file, found when the
// file is next opened.

#include "core/format/AreaWriter.h"

#include <string>
#include <vector>

namespace area {

struct SaveLeftovers {
    // Temporary files of stopped saves ("NAME.saving-XXXXXX"), removed: they held a new text
    // that was never put in place.
    std::vector<std::string> removed;
    // Copies of the content the file had before a save that overwrote it in place was
    // stopped part way ("NAME.restore-XXXXXX"): the file may be cut short.
    std::vector<std::string> restoreCopies;
};

// Looks beside the file `path` leads to. A file a save still under way holds is left alone.
SaveLeftovers tidySaveLeftovers(const std::string& path);

// Puts the copy's content back into the file, in place so that every hard link sees it, and
// removes the copy. The copy stays when that fails.
SaveResult restoreFromCopy(const std::string& path, const std::string& copy);

} // namespace area
