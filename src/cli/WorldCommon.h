#pragma once

#include "core/world/World.h"

#include <string>

namespace area::cli {

// Opens a world (a folder or an area list) for a command. Fails the command when there is no
// world at all; prints on standard error (unless -q) the files the list names that are
// missing, those that could not be read and each area's load report summary.
World loadWorld(const std::string& folderOrList, bool keepText = false);

// False when an area of the world is missing, left out or could not be read: the command's
// answer may then lack what that area holds, and it exits with 1 after giving it.
bool isWhole(const World& world);

} // namespace area::cli
