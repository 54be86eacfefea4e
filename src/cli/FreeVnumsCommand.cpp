/*
 * Registers free-vnums, which loads a world, passes pointers to every area's model to
 * freeVnumRanges with an optional kind and a minimum size, and prints the ranges it returns. Each
 * range becomes a "first-last (size)" line, or an entry of a JSON array with --json. An empty
 * --kind leaves the kind unset, which stands for all three kinds together.
 */
#include "cli/CliCommon.h"
#include "cli/Commands.h"
#include "cli/WorldCommon.h"
#include "core/world/FreeVnums.h"

#include <CLI/CLI.hpp>
#include <memory>
#include <nlohmann/json.hpp>

namespace area::cli {

namespace {

struct FreeVnumsOptions {
    std::string world;
    std::string kind;
    std::int64_t size = 1;
    bool json = false;
};

void runFreeVnums(const FreeVnumsOptions& options) {
    std::optional<VnumKind> kind;
    // An unknown kind name fails the command before the world is read, so a mistyped --kind costs
    // no loading.
    if (!options.kind.empty()) {
        kind = vnumKindFromName(options.kind);
        if (!kind)
            failCommand(options.kind + " is no kind of record: room, mobile or object");
    }
    World world = loadWorld(options.world);
    std::vector<AreaModel*> models;
    // The world is not changed after this loop, so these pointers into world.areas stay valid
    // while freeVnumRanges runs.
    for (WorldArea& read : world.areas)
        models.push_back(&read.model);
    const std::vector<VnumRange> free = freeVnumRanges(models, kind, options.size);
    std::string out;
    if (options.json) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const VnumRange& range : free)
            list.push_back({{"first", range.first}, {"last", range.last}});
        out = list.dump(2) + "\n";
    } else {
        // For example, a range from 3000 to 3099 prints as "3000-3099" followed by its size in
        // brackets.
        for (const VnumRange& range : free)
            out += std::to_string(range.first) + "-" + std::to_string(range.last) + " (" +
                   std::to_string(range.size()) + ")\n";
    }
    writeOutput(kStdStream, out);
}

} // namespace

void addFreeVnumsCommand(CLI::App& app) {
    auto options = std::make_shared<FreeVnumsOptions>();
    CLI::App* cmd = app.add_subcommand(
        "free-vnums", "List the vnum ranges no area of the world uses (each area uses the run "
                      "from its lowest to its highest vnum), lowest first.");
    cmd->add_option("WORLD", options->world, "Folder of area files, or an area list (area.lst)")
        ->required();
    // --size is limited to 1 through kLargestVnum, so a zero or negative size is rejected while
    // parsing.
    cmd->add_option("--size", options->size, "Only ranges of at least N vnums")
        ->option_text("N")
        ->check(CLI::Range(std::int64_t{1}, kLargestVnum));
    cmd->add_option("--kind", options->kind,
                    "room, mobile or object: the ranges of that kind alone (default: all three "
                    "together)");
    cmd->add_flag("--json", options->json, "Print a JSON list of {\"first\", \"last\"}");
    cmd->callback([options] { runFreeVnums(*options); });
}

} // namespace area::cli
