/*
 * Registers normalize, which loads an area as the editor opens it and writes it back through
 * writeAreaOutput as the editor saves it. Line ends are CR LF unless --unix is given, and an input
 * that reads as empty is refused unless --force is given.
 */
#include "cli/CliCommon.h"
#include "cli/Commands.h"
#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"

#include <CLI/CLI.hpp>
#include <memory>

namespace area::cli {

namespace {

struct NormalizeOptions {
    std::string input;
    // Without -o the normalized area goes to standard output.
    std::string output = kStdStream;
    bool unixLineEnds = false;
    bool force = false;
};

void runNormalize(const NormalizeOptions& options) {
    AreaModel model = loadArea(options.input);
    // Writing an empty area over a file that merely failed to read as one would lose it.
    if (isEmptyArea(model) && !options.force)
        failCommand((options.input == kStdStream ? std::string("standard input") : options.input) +
                    ": nothing could be read from it, so nothing is written "
                    "(--force writes the empty area)");
    writeAreaOutput(options.output, model, options.unixLineEnds);
}

} // namespace

void addNormalizeCommand(CLI::App& app) {
    auto options = std::make_shared<NormalizeOptions>();
    CLI::App* cmd = app.add_subcommand(
        "normalize", "Load an area as the editor opens it and write it as the editor saves it.");
    cmd->add_option("FILE", options->input, "Area file to read, - for standard input")->required();
    cmd->add_flag("--unix", options->unixLineEnds, "Write LF line ends instead of CR LF");
    cmd->add_flag("--force", options->force, "Write even when the input read as an empty area");
    cmd->add_option("-o,--output", options->output, "File to write, - for standard output")
        ->option_text("OUT");
    cmd->callback([options] { runNormalize(*options); });
}

} // namespace area::cli
