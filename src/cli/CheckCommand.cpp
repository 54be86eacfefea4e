#include "cli/CliCommon.h"
#include "cli/Commands.h"
#include "cli/WorldCommon.h"
#include "core/check/AreaCheck.h"
#include "core/check/CheckFixes.h"
#include "core/check/FindingText.h"
#include "core/check/UnreadEntries.h"
#include "core/format/AreaWriter.h"
#include "core/model/Directions.h"
#include "core/model/TextCodec.h"
#include "core/world/WorldCheck.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>

namespace area::cli {

namespace {

struct CheckOptions {
    std::string input;
    std::string world;
    bool json = false;
    std::string severity = "note";
    bool fix = false;
    std::string output;
    bool unixLineEnds = false;
};

nlohmann::ordered_json toJson(const Finding& f, const std::string& file) {
    nlohmann::ordered_json out;
    out["file"] = file;
    out["line"] = f.line ? nlohmann::ordered_json(f.line) : nlohmann::ordered_json(nullptr);
    out["severity"] = severityName(f.severity);
    out["rule"] = f.rule;
    out["kind"] = recordKindName(f.kind);
    out["vnum"] = cp1252ToUtf8(f.vnum);
    out["exit"] = f.exit >= 0 ? nlohmann::ordered_json(directionWord(f.exit))
                              : nlohmann::ordered_json(nullptr);
    out["message"] = cp1252ToUtf8(f.message);
    return out;
}

// Applies every fix the check offers, prints one line per fix and writes the fixed area to
// the output: the lines on standard output before the area, or on standard error after it
// when the area goes to standard output.
void runFix(const CheckOptions& options, LoadedArea& loaded, const std::vector<Finding>& findings,
            const std::string& file) {
    EditRecorder recorder(loaded.model);
    const FixOutcome outcome = applyFixes(recorder, fixableFindings(findings));
    std::string report;
    for (const Finding& f : outcome.applied) {
        // "file:line: fixed: [rule] subject: what the fix did"
        std::string where = file + ":" + (f.line ? std::to_string(f.line) + ":" : "");
        report += where + " fixed: [" + std::string(f.rule) + "] " +
                  cp1252ToUtf8(findingSubject(f)) + ": " + std::string(fixName(f)) + "\n";
    }
    report += std::to_string(outcome.applied.size()) +
              (outcome.applied.size() == 1 ? " fix" : " fixes") + " applied\n";
    if (options.output == kStdStream) {
        writeAreaOutput(options.output, loaded.model, options.unixLineEnds);
        std::fputs(report.c_str(), stderr);
        return;
    }
    // The report first: when standard output fails, the command fails before OUT is written,
    // so a failure never leaves a written file behind.
    writeOutput(kStdStream, report);
    writeAreaOutput(options.output, loaded.model, options.unixLineEnds);
}

// Every area's findings, each line naming its file; the world's own rules after them.
void runWorldCheck(const CheckOptions& options) {
    const World world = loadWorld(options.world, true);
    const std::vector<WorldFinding> findings = checkWorld(world);
    const Severity shownUpTo = severityFromName(options.severity).value_or(Severity::Note);
    std::string out;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    std::size_t errors = world.missing.size() + world.skipped.size();
    for (const WorldFinding& wf : findings) {
        if (wf.finding.severity == Severity::Error)
            ++errors;
        if (wf.finding.severity > shownUpTo)
            continue;
        const std::string& file = world.areas[wf.area].path;
        if (options.json)
            list.push_back(toJson(wf.finding, file));
        else
            out += file + cp1252ToUtf8(findingLine(wf.finding, {})) + "\n";
    }
    if (options.json)
        out = list.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    writeOutput(kStdStream, out);
    if (errors > 0)
        throw CLI::RuntimeError(1); // the findings (and the missing files) said why
}

void runCheck(const CheckOptions& options) {
    if (!options.world.empty()) {
        runWorldCheck(options);
        return;
    }
    if (options.input.empty()) // a usage error, as a missing argument is
        throw CLI::RequiredError("check needs a FILE, or --world with a folder or an area list");
    LoadedArea loaded = loadAreaAndText(options.input);
    const std::vector<UnreadEntry> unread = unreadEntries(loaded.report);
    const std::vector<Finding> findings = checkArea({loaded.model, loaded.text, unread});
    const Severity shownUpTo = severityFromName(options.severity).value_or(Severity::Note);
    const std::string file = options.input == kStdStream ? "<stdin>" : options.input;
    if (options.fix) {
        runFix(options, loaded, findings, file);
        return;
    }

    std::string out;
    if (options.json) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const Finding& f : findings)
            if (f.severity <= shownUpTo)
                list.push_back(toJson(f, file));
        // A path need not be UTF-8: what JSON cannot hold becomes U+FFFD, not a failure.
        out = list.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    } else {
        for (const Finding& f : findings)
            if (f.severity <= shownUpTo)
                out += file + cp1252ToUtf8(findingLine(f, {})) + "\n"; // the path as given
    }
    writeOutput(kStdStream, out);
    if (countFindings(findings).errors > 0)
        throw CLI::RuntimeError(1); // the findings said why
}

} // namespace

void addCheckCommand(CLI::App& app) {
    auto options = std::make_shared<CheckOptions>();
    CLI::App* cmd = app.add_subcommand(
        "check", "Find what is broken in an area: one finding per line, or JSON. Exits with 1 "
                 "when there is an error.");
    CLI::Option* file =
        cmd->add_option("FILE", options->input, "Area file to check, - for standard input");
    cmd->add_option("--world", options->world,
                    "Check every area of a world (a folder of area files, or an area list) with "
                    "the others in view")
        ->excludes(file);
    cmd->add_flag("--json", options->json, "Print the findings as a JSON array");
    cmd->add_option("--severity", options->severity,
                    "Show findings of this severity and worse: error, warning or note (default)")
        ->check(CLI::IsMember({"error", "warning", "note"}));
    CLI::Option* output =
        cmd->add_option("-o,--output", options->output,
                        "With --fix: file to write the fixed area to, - for standard output")
            ->option_text("OUT");
    cmd->add_flag("--fix", options->fix,
                  "Apply every fix the check offers and write the area to OUT (never in place)")
        ->needs(output);
    cmd->add_flag("--unix", options->unixLineEnds, "With --fix: write LF line ends, not CR LF");
    cmd->callback([options] { runCheck(*options); });
}

} // namespace area::cli
