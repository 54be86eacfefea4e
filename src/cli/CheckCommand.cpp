#include "cli/CliCommon.h"
#include "cli/Commands.h"
#include "core/check/AreaCheck.h"
#include "core/check/FindingText.h"
#include "core/check/UnreadEntries.h"
#include "core/model/Directions.h"
#include "core/model/TextCodec.h"

#include <CLI/CLI.hpp>
#include <memory>
#include <nlohmann/json.hpp>

namespace area::cli {

namespace {

struct CheckOptions {
    std::string input;
    bool json = false;
    std::string severity = "note";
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

void runCheck(const CheckOptions& options) {
    LoadedArea loaded = loadAreaAndText(options.input);
    const std::vector<UnreadEntry> unread = unreadEntries(loaded.report);
    const std::vector<Finding> findings = checkArea({loaded.model, loaded.text, unread});
    const Severity shownUpTo = severityFromName(options.severity).value_or(Severity::Note);
    const std::string file = options.input == kStdStream ? "<stdin>" : options.input;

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
    cmd->add_option("FILE", options->input, "Area file to check, - for standard input")->required();
    cmd->add_flag("--json", options->json, "Print the findings as a JSON array");
    cmd->add_option("--severity", options->severity,
                    "Show findings of this severity and worse: error, warning or note (default)")
        ->check(CLI::IsMember({"error", "warning", "note"}));
    cmd->callback([options] { runCheck(*options); });
}

} // namespace area::cli
