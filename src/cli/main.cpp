// areatool: the area builder's file format from a terminal.

#include "cli/CliCommon.h"
#include "cli/Commands.h"

#include <CLI/CLI.hpp>

#ifndef AREABUILDER_VERSION
#define AREABUILDER_VERSION "unknown"
#endif

namespace {

// Exit code for a command line that could not be understood.
constexpr int kUsageError = 2;

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Reads, normalizes and inspects MUD area files (.are).", "areatool"};
    app.set_version_flag("--version", std::string("areatool ") + AREABUILDER_VERSION);
    app.require_subcommand(1);
    // -q may stand before or after the command's name.
    app.fallthrough();
    app.add_flag_callback(
        "-q,--quiet", [] { area::cli::setQuiet(true); },
        "Do not print what could not be read from the input");

    area::cli::addNormalizeCommand(app);
    area::cli::addDumpCommand(app);
    area::cli::addStatsCommand(app);
    area::cli::addExploreCommand(app);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int code = app.exit(e);
        // A failed command has already said why; anything else CLI11 rejects is a usage error.
        if (code == 0 || e.get_name() == "RuntimeError")
            return code;
        return kUsageError;
    }
    return 0;
}
