#include "cli/CliCommon.h"
#include "cli/Commands.h"
#include "core/format/AreaWriter.h"

#include <CLI/CLI.hpp>
#include <memory>

namespace area::cli {

namespace {

struct NormalizeOptions {
    std::string input;
    std::string output = kStdStream;
    bool unixLineEnds = false;
};

void runNormalize(const NormalizeOptions& options) {
    AreaModel model = loadArea(options.input);
    std::string text = writeArea(model, options.unixLineEnds ? LineEnds::Unix : LineEnds::Dos);
    writeOutput(options.output, text);
}

} // namespace

void addNormalizeCommand(CLI::App& app) {
    auto options = std::make_shared<NormalizeOptions>();
    CLI::App* cmd = app.add_subcommand(
        "normalize", "Load an area as the editor opens it and write it as the editor saves it.");
    cmd->add_option("FILE", options->input, "Area file to read, - for standard input")->required();
    cmd->add_flag("--unix", options->unixLineEnds, "Write LF line ends instead of CR LF");
    cmd->add_option("-o,--output", options->output, "File to write, - for standard output")
        ->option_text("OUT");
    cmd->callback([options] { runNormalize(*options); });
}

} // namespace area::cli
