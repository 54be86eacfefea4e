#include "cli/CliCommon.h"
#include "cli/Commands.h"
#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"
#include "core/powertoys/VnumShift.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

namespace area::cli {

namespace {

struct ShiftOptions {
    std::string input;
    std::int64_t amount = 0;
    std::string output = kStdStream;
    bool unixLineEnds = false;
};

void runShift(const ShiftOptions& options) {
    AreaModel model = loadArea(options.input);
    // Writing an empty area where a file failed to read as one would lose it.
    if (isEmptyArea(model))
        failCommand((options.input == kStdStream ? std::string("standard input") : options.input) +
                    ": nothing could be read from it, so nothing is shifted");
    const std::string leftAlone = vnumShiftLeftAloneText(vnumShiftLeftAlone(model));
    const VnumShiftOutcome result = shiftVnums(model, options.amount);
    if (result.status != VnumShiftStatus::Shifted)
        failCommand(vnumShiftRefusal(result));
    // Said even with -q: the shifted file differs from what was asked for.
    if (options.amount != 0 && !leftAlone.empty())
        std::cerr << "areatool: "
                  << (options.input == kStdStream ? std::string("standard input") : options.input)
                  << ": " << leftAlone << std::endl;
    writeAreaOutput(options.output, model, options.unixLineEnds);
}

} // namespace

void addShiftCommand(CLI::App& app) {
    auto options = std::make_shared<ShiftOptions>();
    CLI::App* cmd = app.add_subcommand(
        "shift", "Move every vnum of the area by AMOUNT, as the Vnum shifter does, and write it.");
    cmd->add_option("FILE", options->input, "Area file to read, - for standard input")->required();
    cmd->add_option("AMOUNT", options->amount, "How far to move the vnums (negative: down)")
        ->required()
        ->check(CLI::Range(-kLargestVnum, kLargestVnum));
    cmd->add_flag("--unix", options->unixLineEnds, "Write LF line ends instead of CR LF");
    cmd->add_option("-o,--output", options->output, "File to write, - for standard output")
        ->option_text("OUT");
    cmd->callback([options] { runShift(*options); });
}

} // namespace area::cli
