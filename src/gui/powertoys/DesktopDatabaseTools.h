#pragma once

#include "core/powertoys/FileAssociation.h"

namespace area {

// Runs a desktop database tool (update-mime-database, update-desktop-database) when it is
// installed, waiting a bounded time for it so that a hung tool never hangs the program.
ToolRun runDesktopDatabaseTool(const std::string& program,
                               const std::vector<std::string>& arguments);

} // namespace area
