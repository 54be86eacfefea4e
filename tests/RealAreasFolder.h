#pragma once

// Where the real area files of related games are: AREABUILDER_REAL_AREAS when set, else a
// shared/real-areas folder beside the checkout or above one of its parents. Empty when there is
// none; tests that need them skip then.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace area::testing {

inline std::filesystem::path realAreasFolder() {
    if (const char* dir = std::getenv("AREABUILDER_REAL_AREAS"))
        return dir;
    std::error_code error;
    for (auto dir = std::filesystem::path(AREABUILDER_SOURCE_DIR); dir.has_relative_path();
         dir = dir.parent_path()) {
        if (std::filesystem::is_directory(dir / "shared" / "real-areas", error))
            return dir / "shared" / "real-areas";
    }
    return {};
}

// The area files (*.are) under realAreasFolder(), in path order; none when there is no folder.
inline std::vector<std::filesystem::path> realAreaFiles() {
    std::vector<std::filesystem::path> files;
    const std::filesystem::path folder = realAreasFolder();
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".are")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace area::testing
