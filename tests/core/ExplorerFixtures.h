/*
 * Test helpers for the Explorer: RecordingSink keeps every HTML fragment and the last status text
 * an ExplorerSink receives, and the factory functions build rooms, mobiles, objects and resets
 * with the few fields the explorer reads. smallArea combines them into one fixed area that the
 * command and tool tests walk through; link sets only an exit's destination, which is enough for
 * the slot to count as in use.
 */
#pragma once

#include "core/explorer/ExplorerSink.h"
#include "core/model/AreaModel.h"

#include <string>
#include <string_view>
#include <vector>

namespace area::testing {

// Keeps what the Explorer wrote, fragment by fragment.
class RecordingSink : public ExplorerSink {
  public:
    // Each call keeps its fragment separately, so tests can check counts and single fragments as
    // well as the joined text.
    void appendHtml(std::string_view fragment) override { fragments.emplace_back(fragment); }
    // Only the latest status text is kept.
    void setStatusText(std::string_view text) override { status = std::string(text); }

    std::string joined() const {
        std::string all;
        for (const std::string& f : fragments)
            all += f;
        return all;
    }
    // Drops the fragments but leaves status as it was.
    void clear() { fragments.clear(); }

    std::vector<std::string> fragments;
    std::string status;
};

inline Room makeRoom(std::string vnum, std::string name, std::string description = {},
                     std::string sector = "1") {
    Room room;
    room.vnum = std::move(vnum);
    room.name = std::move(name);
    room.description = std::move(description);
    room.sector = std::move(sector);
    return room;
}

inline Mobile makeMobile(std::string vnum, std::string keywords, std::string shortDescription,
                         std::string longDescription, std::string description = {}) {
    Mobile mobile;
    mobile.vnum = std::move(vnum);
    mobile.keywords = std::move(keywords);
    mobile.shortDescription = std::move(shortDescription);
    mobile.longDescription = std::move(longDescription);
    mobile.description = std::move(description);
    // Alignment starts at "0"; the other fields keep their defaults.
    mobile.alignment = "0";
    return mobile;
}

inline Object makeObject(std::string vnum, std::string shortDescription,
                         std::string longDescription = {}) {
    Object object;
    object.vnum = std::move(vnum);
    object.shortDescription = std::move(shortDescription);
    object.longDescription = std::move(longDescription);
    return object;
}

inline MobReset makeMobReset(std::string mobVnum, std::string roomVnum,
                             std::vector<EquipReset> equipment = {}) {
    MobReset reset;
    reset.mobVnum = std::move(mobVnum);
    reset.limit = "1";
    reset.roomVnum = std::move(roomVnum);
    reset.equipment = std::move(equipment);
    return reset;
}

inline EquipReset worn(std::string objVnum, std::string wearLocation) {
    EquipReset item;
    item.objVnum = std::move(objVnum);
    item.limit = "0";
    item.wearLocation = std::move(wearLocation);
    // A wear location of "-1" marks the item as given rather than worn.
    item.given = item.wearLocation == "-1";
    return item;
}

inline void link(Room& room, int direction, std::string toRoom) {
    // direction is used directly as the slot index.
    room.exits[static_cast<std::size_t>(direction)].toRoom = std::move(toRoom);
}

// Three rooms in a row (3001 west of 3002, 3003 above 3002) with a guard, a fountain and a
// cityguard standing about: enough for walking, scanning and looking.
inline AreaModel smallArea() {
    AreaModel model;
    // The description holds colour codes, for tests that show colour in room text.
    Room square = makeRoom("3001", "Market Square", "The |bw|busy|n| square.\r\n");
    link(square, 1, "3002");
    Room street = makeRoom("3002", "Main Street", "A street.");
    link(street, 3, "3001");
    link(street, 4, "3003");
    link(street, 0, "9999"); // leads to another area
    Room tower = makeRoom("3003", "Tower Top", "");
    link(tower, 5, "3002");
    model.rooms = {square, street, tower};

    model.mobiles = {
        makeMobile("3010", "guard", "the guard", "A guard watches you.", "A stern guard."),
        makeMobile("3011", "bodyguard cityguard", "the cityguard", "A cityguard stands here.",
                   "A cityguard."),
    };
    model.objects = {
        makeObject("3020", "a long sword", "A long sword lies here."),
        makeObject("3021", "a breastplate"),
        makeObject("3022", "a loaf of bread"),
        makeObject("3023", "a fountain", "A fountain gurgles."),
    };
    // The guard stands in 3002 with three items, the bread with "-1" as given; the cityguard
    // stands there with none.
    model.mobResets = {
        makeMobReset("3010", "3002", {worn("3020", "16"), worn("3021", "5"), worn("3022", "-1")}),
        makeMobReset("3011", "3002"),
    };
    GroundObjectReset fountain;
    fountain.objVnum = "3023";
    // The fountain lies on the ground in 3001.
    fountain.targetVnum = "3001";
    model.groundObjectResets = {fountain};
    return model;
}

} // namespace area::testing
