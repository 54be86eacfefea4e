/*
 * Runs the convert subcommand, which turns one area or a whole game folder from another dialect
 * into this game's format. The callback checks that exactly one of FILE and --world was given,
 * then picks the matching path. For one file, the dialect comes from --from or from the text
 * itself, convertArea does the work, the optional JSON report is written before the area, and a
 * summary goes to standard error unless quiet. For a world, convertWorld writes into an output
 * folder, and the reports of every converted file are joined into one JSON array.
 */
#include "cli/CliCommon.h"
#include "cli/Commands.h"
#include "core/convert/Conversion.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

namespace area::cli {

namespace {

struct ConvertOptions {
    std::string input;
    std::string world;
    std::string output = kStdStream;
    std::string from;
    std::string report;
    bool unixLineEnds = false;
};

// With no --from, nullopt is returned and the text's own signs decide. Otherwise the option name
// is mapped to its dialect.
std::optional<Dialect> chosenDialect(const ConvertOptions& options) {
    if (options.from.empty())
        return std::nullopt;
    return dialectFromOptionName(options.from);
}

void runConvertFile(const ConvertOptions& options) {
    const std::string name = options.input == kStdStream ? "standard input" : options.input;
    const std::string text = readInputText(options.input);
    // The dialect is settled before conversion, so convertArea works with one fixed dialect.
    const Dialect dialect = dialectToConvert(text, chosenDialect(options));
    ConversionResult result = convertArea(text, dialect);
    if (!result.ok)
        failCommand(name + ": " + result.error);
    // The report is written before the area. If the report cannot be written, the command ends
    // before the output file is touched.
    if (!options.report.empty())
        writeOutput(options.report, reportToJson(result.report, name));
    if (!isQuiet())
        std::cerr << "areatool: " << name << ": " << reportSummary(result.report) << std::flush;
    writeAreaOutput(options.output, result.model, options.unixLineEnds);
}

void runConvertWorld(const ConvertOptions& options) {
    // The output defaults to "-", so --world without -o stops here. A world needs a folder to
    // write its files into.
    if (options.output.empty() || options.output == kStdStream)
        failCommand("convert --world needs an output folder: -o OUTDIR");
    WorldConversionOptions worldOptions;
    worldOptions.from = chosenDialect(options);
    worldOptions.lineEnds = options.unixLineEnds ? LineEnds::Unix : LineEnds::Dos;
    worldOptions.writeReports = !options.report.empty();
    const WorldConversionResult result = convertWorld(options.world, options.output, worldOptions);
    if (!result.ok)
        failCommand(result.error);
    if (!options.report.empty()) {
        // One JSON array of every file's report.
        std::string json = "[\n";
        bool first = true;
        // Only converted files contribute a report, and the first flag puts a comma between
        // entries. Example: with files A, B and C where B failed, the array holds A's report, then
        // a comma and a line end, then C's report.
        for (const FileConversion& f : result.files) {
            if (!f.converted)
                continue;
            json += first ? "" : ",\n";
            first = false;
            json += reportToJson(f.report, f.fileName);
        }
        json += "]\n";
        writeOutput(options.report, json);
    }
    // The world summary is printed even with -q, and after any report has been written.
    std::cerr << "areatool: " << options.world << ": " << worldSummary(result) << std::flush;
    // The first file that was neither converted nor refused ends the command with its error.
    // Refused files never fail the command on their own.
    for (const FileConversion& f : result.files)
        if (!f.converted && !f.refused)
            failCommand(f.error);
}

} // namespace

void addConvertCommand(CLI::App& app) {
    auto options = std::make_shared<ConvertOptions>();
    CLI::App* cmd = app.add_subcommand(
        "convert", "Convert an area of ROM, Merc or SMAUG (or a whole game folder) into this "
                   "game's format, saying what could not be carried over.");
    cmd->add_option("FILE", options->input, "Area file to convert, - for standard input");
    cmd->add_option("--world", options->world, "Game folder (or its area.lst) to convert whole")
        ->option_text("DIR");
    cmd->add_option("--from", options->from,
                    "Read as this dialect instead of the one the file's signs show")
        ->check(CLI::IsMember({"rom", "merc", "smaug", "fuss"}))
        ->option_text("rom|merc|smaug|fuss");
    cmd->add_option("-o,--output", options->output,
                    "File to write (- for standard output), or with --world the folder")
        ->option_text("OUT");
    cmd->add_flag("--unix", options->unixLineEnds, "Write LF line ends instead of CR LF");
    cmd->add_option("--report", options->report, "Write the whole report as JSON to this file")
        ->option_text("R.json");
    cmd->callback([options, cmd] {
        // Both given and neither given are both rejected. Example: "convert a.are --world dir"
        // fails here, and so does a bare "convert".
        if (options->input.empty() == options->world.empty())
            throw CLI::ValidationError("convert", "give either FILE or --world DIR");
        (void)cmd;
        if (!options->world.empty())
            runConvertWorld(*options);
        else
            runConvertFile(*options);
    });
}

} // namespace area::cli
