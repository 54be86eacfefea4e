/*
 * Registers the dump subcommand, which loads one area file or standard input and writes its JSON
 * form to standard output piece by piece as writeAreaJson produces it.
 */
#include "cli/AreaJson.h"
#include "cli/CliCommon.h"
#include "cli/Commands.h"

#include <CLI/CLI.hpp>
#include <memory>

namespace area::cli {

void addDumpCommand(CLI::App& app) {
    // The path is held in a shared pointer because CLI11 fills it during parsing and the callback
    // reads it later, after this function has returned.
    auto input = std::make_shared<std::string>();
    CLI::App* cmd = app.add_subcommand("dump", "Print the loaded area as JSON.");
    cmd->add_option("FILE", *input, "Area file to read, - for standard input")->required();
    cmd->callback([input] {
        AreaModel model = loadArea(*input);
        writeAreaJson(model, [](std::string_view piece) { writeOutput(kStdStream, piece); });
    });
}

} // namespace area::cli
