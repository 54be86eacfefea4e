// areatool: the area builder's file format from a terminal.

#include "cli/CliCommon.h"
#include "cli/Commands.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <new>
#include <string>

#ifndef AREABUILDER_VERSION
#define AREABUILDER_VERSION "unknown"
#endif

namespace {

// Exit code for a command line that could not be understood.
constexpr int kUsageError = 2;
// Exit code for a file or stream that could not be read or written, or any other failure.
constexpr int kFailure = 1;

// Failures end in exactly one line on standard error, whatever the message holds.
int fail(std::string message) {
    for (char& c : message)
        if (c == '\n' || c == '\r')
            c = ' ';
    std::cerr << "areatool: " << message << std::endl;
    return kFailure;
}

int runCommandLine(CLI::App& app, int argc, char** argv) {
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

} // namespace

int main(int argc, char** argv) {
    int code = 0;
    try {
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
        area::cli::addLayoutCommand(app);
        area::cli::addCheckCommand(app);
        area::cli::addExportCommand(app);
        area::cli::addShiftCommand(app);
        area::cli::addRefsCommand(app);
        area::cli::addFreeVnumsCommand(app);
        area::cli::addConvertCommand(app);
        code = runCommandLine(app, argc, argv);
    } catch (const std::bad_alloc&) {
        return fail("out of memory");
    } catch (const std::exception& e) {
        return fail(e.what());
    } catch (...) {
        return fail("unexpected internal error");
    }
    // Help and version texts go through the same buffer: a full disk or closed pipe must not
    // pass for success.
    std::cout.flush();
    if (code == 0 && (std::fflush(stdout) != 0 || std::ferror(stdout)))
        return fail(std::string("standard output: ") + std::strerror(errno));
    return code;
}
