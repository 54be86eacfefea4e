/*
 * Registers stats, which loads one area together with a LoadReport. It prints a "name: count" line
 * on standard output for each of eleven record lists, in a fixed order, then writes the full load
 * report on standard error.
 */
#include "cli/CliCommon.h"
#include "cli/Commands.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

namespace area::cli {

namespace {

void runStats(const std::string& input) {
    LoadReport report;
    AreaModel model = loadArea(input, &report);
    // The fixed array keeps the line order the same on every run; an area with 42 rooms prints
    // "rooms: 42".
    const std::pair<const char*, std::size_t> counts[] = {
        {"helps", model.helps.size()},
        {"mobiles", model.mobiles.size()},
        {"objects", model.objects.size()},
        {"rooms", model.rooms.size()},
        {"mobResets", model.mobResets.size()},
        {"groundObjectResets", model.groundObjectResets.size()},
        {"containerResets", model.containerResets.size()},
        {"doorResets", model.doorResets.size()},
        {"randomExitResets", model.randomExitResets.size()},
        {"shops", model.shops.size()},
        {"specials", model.specials.size()},
    };
    std::string out;
    for (const auto& [name, count] : counts)
        out += std::string(name) + ": " + std::to_string(count) + "\n";
    // The counts go to standard output and the report to standard error, so the counts can be
    // piped on their own.
    writeOutput(kStdStream, out);
    // The whole load report: every section read, and what was kept unread where.
    std::cerr << report.details();
}

} // namespace

void addStatsCommand(CLI::App& app) {
    auto input = std::make_shared<std::string>();
    CLI::App* cmd = app.add_subcommand("stats", "Count the records of an area, one line each.");
    cmd->add_option("FILE", *input, "Area file to read, - for standard input")->required();
    cmd->callback([input] { runStats(*input); });
}

} // namespace area::cli
