/*
 * Registers refs, which checks KIND and VNUM before loading the world, asks references() for every
 * place that names that record and prints them. Text output is one "file: place" line per
 * reference; JSON output is an object with the kind, the vnum, the files holding it and the
 * references. When the world is not whole, the output is still written and the command then exits
 * with 1.
 */
#include "cli/CliCommon.h"
#include "cli/Commands.h"
#include "cli/WorldCommon.h"
#include "core/model/TextCodec.h"
#include "core/world/References.h"

#include <CLI/CLI.hpp>
#include <memory>
#include <nlohmann/json.hpp>

namespace area::cli {

namespace {

struct RefsOptions {
    std::string world;
    std::string kind;
    std::string vnum;
    bool json = false;
};

// Builds one reference's JSON entry; r.area indexes world.areas, and the area's texts are
// converted from CP1252 because JSON needs UTF-8.
nlohmann::ordered_json toJson(const World& world, const Reference& r) {
    const WorldArea& area = world.areas[r.area];
    nlohmann::ordered_json out;
    out["area"] = area.fileName;
    out["areaName"] = cp1252ToUtf8(area.model.header.name);
    out["record"] = recordKindName(usingKind(r));
    out["vnum"] = cp1252ToUtf8(usingVnum(world, r));
    out["position"] = r.position;
    out["place"] = cp1252ToUtf8(referenceText(world, r));
    return out;
}

void runRefs(const RefsOptions& options) {
    const std::optional<VnumKind> kind = vnumKindFromName(options.kind);
    if (!kind)
        failCommand(options.kind + " is no kind of record: room, mobile or object");
    const std::optional<std::int64_t> vnum = vnumOf(options.vnum);
    // Rejects text that is not a number as well as zero and negative values, so "0" and "-5" fail
    // while "3001" is accepted.
    if (!vnum || *vnum <= 0)
        failCommand(options.vnum + " is no vnum");
    const World world = loadWorld(options.world);
    const std::vector<Reference> found = references(world, *kind, *vnum);

    std::string out;
    if (options.json) {
        nlohmann::ordered_json top;
        top["kind"] = vnumKindName(*kind);
        top["vnum"] = *vnum;
        nlohmann::ordered_json held = nlohmann::ordered_json::array();
        // Lists every area file whose index holds this vnum; the list can be empty, or hold more
        // than one file.
        for (const VnumPlace& place : world.index(*kind).find(*vnum))
            held.push_back(world.areas[place.area].fileName);
        top["heldBy"] = held;
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const Reference& r : found)
            list.push_back(toJson(world, r));
        top["references"] = list;
        // File names are not converted from CP1252, so bytes that are not valid UTF-8 are replaced
        // instead of making dump throw.
        out = top.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    } else {
        for (const Reference& r : found)
            out +=
                world.areas[r.area].fileName + ": " + cp1252ToUtf8(referenceText(world, r)) + "\n";
    }
    writeOutput(kStdStream, out);
    // The answer is printed first, so it is still given when an area is missing.
    // CLI::RuntimeError(1) then reaches main's parse handling, which returns code 1 without
    // printing another line.
    if (!isWhole(world))
        throw CLI::RuntimeError(1); // standard error named each area that is not there
}

} // namespace

void addRefsCommand(CLI::App& app) {
    auto options = std::make_shared<RefsOptions>();
    CLI::App* cmd = app.add_subcommand(
        "refs", "List every place in the world that names a room, mobile or object: exits, "
                "keys, resets, shops, specials, spawns, object values, area data.");
    cmd->add_option("WORLD", options->world, "Folder of area files, or an area list (area.lst)")
        ->required();
    cmd->add_option("KIND", options->kind, "room, mobile or object")->required();
    cmd->add_option("VNUM", options->vnum, "The record's vnum")->required();
    cmd->add_flag("--json", options->json, "Print the references as JSON");
    cmd->callback([options] { runRefs(*options); });
}

} // namespace area::cli
