#pragma once

// One function per subcommand; main() calls each once. A command reports a failure on
// standard error and throws CommandFailed (via failCommand), which ends the program with
// exit code 1.

#include <string>

namespace CLI {
class App;
}

namespace area::cli {

void addNormalizeCommand(CLI::App& app);
void addDumpCommand(CLI::App& app);
void addStatsCommand(CLI::App& app);
void addExploreCommand(CLI::App& app);
void addLayoutCommand(CLI::App& app);
void addCheckCommand(CLI::App& app);
void addExportCommand(CLI::App& app);
void addShiftCommand(CLI::App& app);
void addRefsCommand(CLI::App& app);
void addFreeVnumsCommand(CLI::App& app);
void addConvertCommand(CLI::App& app);

} // namespace area::cli
