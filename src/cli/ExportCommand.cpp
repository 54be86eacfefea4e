/*
 * Registers export and its two subcommands, skeleton and objects, each set up by addExport from a
 * default file name and a function that builds the export's text. The callback loads the area,
 * picks the output path and writes whatever that function returns. Without -o the path comes from
 * exportPath, with the area file's path as its base.
 */
#include "cli/CliCommon.h"
#include "cli/Commands.h"
#include "core/powertoys/Exports.h"

#include <CLI/CLI.hpp>
#include <memory>

namespace area::cli {

namespace {

struct ExportOptions {
    std::string input;
    std::string output; // empty: the export's own name beside the area file
};

void runExport(const ExportOptions& options, const char* fileName,
               std::string (*build)(const AreaModel&)) {
    const AreaModel model = loadArea(options.input);
    std::string output = options.output;
    // Standard input has no file of its own to sit beside, so exportPath gets an empty path
    // instead of "-".
    if (output.empty())
        output = exportPath(options.input == kStdStream ? std::string() : options.input, fileName);
    writeOutput(output, build(model));
}

void addExport(CLI::App& parent, const char* name, const char* description, const char* fileName,
               std::string (*build)(const AreaModel&)) {
    auto options = std::make_shared<ExportOptions>();
    CLI::App* cmd = parent.add_subcommand(name, description);
    cmd->add_option("FILE", options->input, "Area file to read, - for standard input")->required();
    cmd->add_option("-o,--output", options->output,
                    std::string("File to write, - for standard output (default: ") + fileName +
                        " beside FILE)")
        ->option_text("OUT");
    cmd->callback([options, fileName, build] { runExport(*options, fileName, build); });
}

} // namespace

void addExportCommand(CLI::App& app) {
    CLI::App* cmd = app.add_subcommand(
        "export", "Write the Power toys' exports: a mob program skeleton or an objects table.");
    // Plain export, without skeleton or objects after it, is rejected by CLI11 as a usage error.
    cmd->require_subcommand(1);
    addExport(*cmd, "skeleton", "One empty mob program per mobile (mobskeleton.txt).",
              kSkeletonFileName, &mobSkeletonText);
    addExport(*cmd, "objects", "The objects and their combat values as CSV (objects.csv).",
              kObjectsFileName, &objectsCsvText);
}

} // namespace area::cli
