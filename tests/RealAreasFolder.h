#pragma once

// Where the real area files of related games are: AREABUILDER_REAL_AREAS when set, else a
// shared/real-areas folder beside the checkout or above one of its parents. Empty when there is
// none; tests that need them skip then.

#include <cstdlib>
#include <filesystem>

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

} // namespace area::testing
