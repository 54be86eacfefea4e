/*
 * Registers shift, which moves every vnum of one area by AMOUNT. Without --world it loads FILE,
 * refuses an empty read, shifts the model with shiftVnums and writes it to -o or standard output.
 * With --world it finds FILE among the world's areas and plans or performs the shift across all
 * their models, so references in other areas move too. It then either prints the preview, or
 * writes the shifted area and each changed area into the -o folder and repeats the preview on
 * standard error.
 */
#include "cli/CliCommon.h"
#include "cli/Commands.h"
#include "cli/WorldCommon.h"
#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"
#include "core/powertoys/VnumShift.h"
#include "core/world/WorldShift.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <memory>

namespace area::cli {

namespace {

struct ShiftOptions {
    std::string input;
    std::int64_t amount = 0;
    std::string output = kStdStream;
    std::string world;
    bool unixLineEnds = false;
};

namespace fs = std::filesystem;

// The area of the world that FILE is: the same file, or else the one of that file name.
std::size_t areaOfWorld(const World& world, const std::string& file) {
    // The error_code form keeps paths that cannot be compared, such as files that are gone, from
    // throwing; they simply do not match, and the name search below gets its turn.
    std::error_code error;
    for (std::size_t a = 0; a < world.areas.size(); ++a)
        if (fs::equivalent(world.areas[a].path, file, error))
            return a;
    const std::string name = fs::path(file).filename().string();
    for (std::size_t a = 0; a < world.areas.size(); ++a)
        if (world.areas[a].fileName == name || fs::path(world.areas[a].path).filename() == name)
            return a;
    failCommand(file + " is not an area of the world " + world.source);
}

// "midgaard.are: 1204 references" for each area the shift changes, then the numbers in kept
// text that stay.
std::string worldShiftPreview(const World& world, const WorldShiftPlan& plan) {
    // The word "area" or "areas" follows the count: one change prints "1 area:", while three print
    // "3 areas:".
    std::string out = "Shifting " + world.areas[plan.area].fileName + " by " +
                      std::to_string(plan.amount) + " changes references in " +
                      std::to_string(plan.changes.size()) +
                      (plan.changes.size() == 1 ? " area:\n" : " areas:\n");
    for (const AreaReferenceCount& change : plan.changes)
        out += "  " + world.areas[change.area].fileName + ": " + std::to_string(change.references) +
               (change.references == 1 ? " reference\n" : " references\n");
    if (!plan.unread.empty()) {
        out += "Numbers in text kept unread name moved records and stay as they are:\n";
        for (const UnreadVnum& unread : plan.unread)
            out +=
                "  " + world.areas[unread.area].fileName +
                (unread.record ? ": record #" + std::to_string(unread.record) : std::string(":")) +
                " names " + std::to_string(unread.vnum) + "\n";
    }
    return out;
}

void runWorldShift(const ShiftOptions& options) {
    World world = loadWorld(options.world);
    const std::size_t area = areaOfWorld(world, options.input);
    std::vector<AreaModel*> models;
    std::vector<std::string> names;
    for (WorldArea& read : world.areas) {
        models.push_back(&read.model);
        names.push_back(read.fileName);
    }
    // Only the shifted area itself must have loaded; other areas that failed to load still take
    // part, and loadWorld has already reported them.
    if (!world.areas[area].loaded)
        failCommand(world.areas[area].error);
    // The default "-" chooses planWorldShift and a printed preview. Any other -o uses shiftWorld,
    // whose changed models are written out below.
    const bool writing = options.output != kStdStream;
    const WorldShiftPlan plan = writing ? shiftWorld(models, area, options.amount)
                                        : planWorldShift(models, area, options.amount);
    // The names vector was built in the same order as models, so the indexes in the plan pick the
    // right file names.
    if (plan.refused())
        failCommand(worldShiftRefusal(plan, names));
    const std::string preview = worldShiftPreview(world, plan);
    if (!writing) {
        writeOutput(kStdStream, preview);
        return;
    }
    std::error_code error;
    // An -o folder that already exists is not an error; any other failure to create it ends the
    // command with the system's message.
    fs::create_directories(options.output, error);
    if (error)
        failCommand(options.output + ": " + error.message());
    // The shifted area, and every area whose references moved.
    std::vector<std::size_t> written = {area};
    // The shifted area comes first, and it is skipped among the changes so it is not written
    // twice.
    for (const AreaReferenceCount& change : plan.changes)
        if (change.area != area)
            written.push_back(change.area);
    for (const std::size_t a : written) {
        WorldArea& changed = world.areas[a];
        writeAreaOutput((fs::path(options.output) / fs::path(changed.path).filename()).string(),
                        changed.model, options.unixLineEnds || changed.lineEnds == LineEnds::Unix);
    }
    // Once the files are written, the preview goes to standard error, and -q silences it.
    if (!isQuiet())
        std::cerr << preview;
}

void runShift(const ShiftOptions& options) {
    if (!options.world.empty()) {
        runWorldShift(options);
        return;
    }
    AreaModel model = loadArea(options.input);
    // Writing an empty area where a file failed to read as one would lose it.
    if (isEmptyArea(model))
        failCommand((options.input == kStdStream ? std::string("standard input") : options.input) +
                    ": nothing could be read from it, so nothing is shifted");
    // The notice is computed from the model before the shift changes it.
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
    cmd->add_option("-o,--output", options->output,
                    "File to write, - for standard output; with --world, the folder the "
                    "changed areas are written to (without it, the preview is printed)")
        ->option_text("OUT");
    // Giving --world switches runShift into world mode and makes -o name a folder rather than a
    // file.
    cmd->add_option("--world", options->world,
                    "Folder of area files or area list FILE belongs to: the references in its "
                    "other areas move too")
        ->option_text("DIR");
    cmd->callback([options] { runShift(*options); });
}

} // namespace area::cli
