#pragma once

#include "core/world/World.h"

#include <string>

namespace area::cli {

// Opens a world (a folder or an area list) for a command. Fails the command when there is no
// world at all; prints on standard error (unless -q) the files the list names that are
// missing, those that could not be read and each area's load report summary.
World loadWorld(const std::string& folderOrList, bool keepText = false);

} // namespace area::cli
