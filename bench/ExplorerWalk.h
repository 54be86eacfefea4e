#pragma once

// A large generated area and a scripted walk through it, shared by the Explorer benchmarks.

#include "core/model/AreaModel.h"

#include <ctime>
#include <string>
#include <vector>

namespace area::bench {

// CPU time of the whole process in milliseconds (the view may paint on helper threads). The
// machine the benchmarks run on may be busy with other work; CPU time is not disturbed by it.
inline double processCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

inline constexpr int kWalkRooms = 5000;
inline constexpr int kWalkColumns = 50;
inline constexpr int kWalkCommands = 10000;
inline constexpr int kWalkFirstVnum = 10000;

// Rooms on a 50-wide grid joined north/south/east/west, with coloured names and
// descriptions, a mobile with equipment in every fifth room and an object in every third.
inline AreaModel makeWalkArea() {
    AreaModel model;
    for (int i = 0; i < kWalkRooms; ++i) {
        Room room;
        room.vnum = std::to_string(kWalkFirstVnum + i);
        room.name = "|Y|Street|N| number " + std::to_string(i);
        room.description = "A cobbled street runs past |bw|tall|n| houses here.\r\n"
                           "Lanterns hang from iron hooks along the walls.\r\n";
        room.sector = i % 17 == 0 ? "6" : "1";
        const int row = i / kWalkColumns;
        const int column = i % kWalkColumns;
        auto vnumAt = [](int index) { return std::to_string(kWalkFirstVnum + index); };
        if (row > 0)
            room.exits[0].toRoom = vnumAt(i - kWalkColumns);
        if (column + 1 < kWalkColumns)
            room.exits[1].toRoom = vnumAt(i + 1);
        if (i + kWalkColumns < kWalkRooms)
            room.exits[2].toRoom = vnumAt(i + kWalkColumns);
        if (column > 0)
            room.exits[3].toRoom = vnumAt(i - 1);
        model.rooms.push_back(std::move(room));
    }
    for (int m = 0; m < kWalkRooms / 5; ++m) {
        Mobile mobile;
        mobile.vnum = std::to_string(kWalkFirstVnum + m);
        mobile.keywords = "guard watchman";
        mobile.shortDescription = "a watchman";
        mobile.longDescription = "A watchman keeps an eye on the |r|street|n|.";
        mobile.description = "He looks tired but alert.\r\n";
        mobile.alignment = "350";
        mobile.affectBits = (m % 3 == 0) ? 128 : 0;
        model.mobiles.push_back(std::move(mobile));

        MobReset reset;
        reset.mobVnum = std::to_string(kWalkFirstVnum + m);
        reset.limit = "1";
        reset.roomVnum = std::to_string(kWalkFirstVnum + m * 5);
        for (const char* location : {"16", "5", "-1"}) {
            EquipReset item;
            item.objVnum = std::to_string(kWalkFirstVnum + (m % 200));
            item.wearLocation = location;
            item.given = std::string(location) == "-1";
            reset.equipment.push_back(item);
        }
        model.mobResets.push_back(std::move(reset));
    }
    for (int o = 0; o < 200; ++o) {
        Object object;
        object.vnum = std::to_string(kWalkFirstVnum + o);
        object.shortDescription = "a |c|steel|n| halberd";
        object.longDescription = "A steel halberd leans against the wall.";
        model.objects.push_back(std::move(object));
    }
    for (int i = 0; i < kWalkRooms; i += 3) {
        GroundObjectReset reset;
        reset.objVnum = std::to_string(kWalkFirstVnum + (i % 200));
        reset.targetVnum = std::to_string(kWalkFirstVnum + i);
        model.groundObjectResets.push_back(std::move(reset));
    }
    return model;
}

// The same mix of commands repeated: moves that wander over the grid, looks, scans, looks
// at the watchman, a failed move, an unknown word and a goto across the area.
inline std::vector<std::string> makeWalkScript() {
    const std::vector<std::string> cycle = {
        "e", "e",   "s", "look", "scan", "l guard", "e", "s", "w", "l 2.guard",
        "s", "sca", "n", "e",    "s",    "xyzzy",   "e", "l", "s", "e"};
    std::vector<std::string> script;
    script.reserve(kWalkCommands);
    for (int i = 0; script.size() < static_cast<std::size_t>(kWalkCommands); ++i) {
        if (i % 100 == 99) {
            // jump back somewhere near the north-west corner so the walk never runs out of grid
            script.push_back("goto " + std::to_string(kWalkFirstVnum + (i / 100) % 10 * 2));
            continue;
        }
        script.push_back(cycle[static_cast<std::size_t>(i) % cycle.size()]);
    }
    return script;
}

} // namespace area::bench
