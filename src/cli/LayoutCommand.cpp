/*
 * Registers layout, which loads an area, computes its map grid with layoutArea and prints one of
 * four outputs. These are one "vnum x y z" line per room, a JSON document of rooms, exits, parts
 * and figures, or, with --stats, only the layoutStats figures, as text or JSON. Entries of
 * layout.rooms match model.rooms by index, so both are read at the same position i.
 */
#include "cli/CliCommon.h"
#include "cli/Commands.h"
#include "core/map/MapLayout.h"
#include "core/map/MapLayoutStats.h"
#include "core/model/TextCodec.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>

namespace area::cli {

namespace {

// Direction must lie between 0 and kDirectionCount minus one; the names follow that index order.
const char* directionName(int direction) {
    static constexpr const char* kNames[kDirectionCount] = {"north", "east", "south",
                                                            "west",  "up",   "down"};
    return kNames[direction];
}

// Gives the "route" field of the JSON exits; the empty string is reached only for a value outside
// the four listed cases.
const char* routeName(ExitRoute route) {
    switch (route) {
    case ExitRoute::Straight:
        return "straight";
    case ExitRoute::Long:
        return "long";
    case ExitRoute::Bent:
        return "bent";
    case ExitRoute::OutOfArea:
        return "outOfArea";
    }
    return "";
}

std::string layoutText(const AreaModel& model, const MapLayout& layout) {
    std::string out;
    for (std::size_t i = 0; i < layout.rooms.size(); ++i) {
        const GridPoint& p = layout.rooms[i].place;
        // The text form writes the vnum bytes as they were read, while layoutJson converts them
        // from CP1252 to UTF-8.
        out += model.rooms[i].vnum + ' ' + std::to_string(p.x) + ' ' + std::to_string(p.y) + ' ' +
               std::to_string(p.z) + '\n';
    }
    return out;
}

nlohmann::ordered_json statsJson(const MapLayoutStats& stats) {
    // unitShare is written as the fraction it returns, while statsText turns it into a percentage.
    return {{"rooms", stats.rooms},          {"inAreaExits", stats.inAreaExits},
            {"unitSteps", stats.unitSteps},  {"longLines", stats.longLines},
            {"bentLines", stats.bentLines},  {"sharedCells", stats.sharedCells},
            {"unitShare", stats.unitShare()}};
}

std::string statsText(const MapLayoutStats& stats) {
    char share[32];
    // A share of 0.4567 prints as "45.7%": it is multiplied by 100 and rounded to one decimal.
    std::snprintf(share, sizeof share, "%.1f%%", stats.unitShare() * 100);
    return "rooms " + std::to_string(stats.rooms) + "\nin-area exits " +
           std::to_string(stats.inAreaExits) + "\nunit steps " + std::to_string(stats.unitSteps) +
           " (" + share + ")\nlong straight lines " + std::to_string(stats.longLines) +
           "\nbent lines " + std::to_string(stats.bentLines) + "\nshared cells " +
           std::to_string(stats.sharedCells) + "\n";
}

nlohmann::ordered_json layoutJson(const AreaModel& model, const MapLayout& layout) {
    nlohmann::ordered_json rooms = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < layout.rooms.size(); ++i) {
        const MapRoom& room = layout.rooms[i];
        // JSON text must be UTF-8, so vnums are converted from CP1252 before they go in.
        rooms.push_back({{"vnum", cp1252ToUtf8(model.rooms[i].vnum)},
                         {"x", room.place.x},
                         {"y", room.place.y},
                         {"z", room.place.z},
                         {"part", room.part},
                         {"displaced", room.displaced}});
    }
    nlohmann::ordered_json exits = nlohmann::ordered_json::array();
    for (const MapExit& exit : layout.exits) {
        // fromRoom and direction index model.rooms and that room's exits, so the target vnum is
        // read from the source room's exit, not from the layout.
        const Room& from = model.rooms[static_cast<std::size_t>(exit.fromRoom)];
        exits.push_back(
            {{"from", cp1252ToUtf8(from.vnum)},
             {"direction", directionName(exit.direction)},
             {"to", cp1252ToUtf8(from.exits[static_cast<std::size_t>(exit.direction)].toRoom)},
             {"route", routeName(exit.route)},
             {"oneWay", exit.oneWay}});
    }
    nlohmann::ordered_json json;
    json["parts"] = layout.partCount;
    json["rooms"] = std::move(rooms);
    json["exits"] = std::move(exits);
    // The figures come from the same layout as the rooms and exits listed above, so they describe
    // exactly what is printed.
    json["stats"] = statsJson(layoutStats(layout));
    return json;
}

} // namespace

void addLayoutCommand(CLI::App& app) {
    auto input = std::make_shared<std::string>();
    // The flags live in shared pointers because the callback reads them after this function has
    // returned.
    auto json = std::make_shared<bool>(false);
    auto stats = std::make_shared<bool>(false);
    CLI::App* cmd = app.add_subcommand(
        "layout", "Print the map's grid place of every room: vnum x y z, one room a line; "
                  "--stats: how many exits are drawn as unit steps.");
    cmd->add_option("FILE", *input, "Area file to read, - for standard input")->required();
    cmd->add_flag("--json", *json, "Print rooms, parts, exit routes and figures as JSON");
    cmd->add_flag("--stats", *stats,
                  "Print only the figures: rooms, exits inside the area, unit steps, long "
                  "straight and bent lines, shared cells");
    cmd->callback([input, json, stats] {
        AreaModel model = loadArea(*input);
        MapLayout layout = layoutArea(model);
        std::string out;
        // --stats takes precedence over the full layout, and --json picks only the form, which
        // gives four possible outputs.
        if (*stats)
            out = *json ? statsJson(layoutStats(layout)).dump(2) + "\n"
                        : statsText(layoutStats(layout));
        else
            out = *json ? layoutJson(model, layout).dump(2) + "\n" : layoutText(model, layout);
        writeOutput(kStdStream, out);
    });
}

} // namespace area::cli
