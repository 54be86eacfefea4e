// The vnum shifter: what moves, what keeps its number, what is refused, and the round trip
// over real areas.

#include "core/powertoys/VnumShift.h"

#include "../RealAreasFolder.h"
#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

using namespace area;
namespace fs = std::filesystem;

namespace {

Room room(const std::string& vnum, const std::string& name = {}) {
    Room r;
    r.vnum = vnum;
    r.name = name.empty() ? "Room " + vnum : name;
    return r;
}

Mobile mobile(const std::string& vnum) {
    Mobile m;
    m.vnum = vnum;
    m.shortDescription = "mob " + vnum;
    return m;
}

Object object(const std::string& vnum, int itemType = 13,
              std::array<std::string, 4> values = {"0", "0", "0", "0"}) {
    Object o;
    o.vnum = vnum;
    o.shortDescription = "thing " + vnum;
    o.itemType = std::to_string(itemType);
    o.values = std::move(values);
    return o;
}

// Rooms and mobiles 3000 to 3099, as in the example of the shifter's description.
AreaModel area3000() {
    AreaModel model;
    model.rooms = {room("3000"), room("3001"), room("3099")};
    model.mobiles = {mobile("3000"), mobile("3050")};
    model.objects = {object("150"), object("3005"), object("5000")};
    return model;
}

// Each reference moves only when it names a record this area holds. Exit 2 points at 3050, which
// lies inside the rooms' range, but no room here has that vnum, so it keeps its number. Key 5000
// moves because object 5000 is one of this area's records.
TEST(VnumShift, ExitsInsideTheAreaMoveAndExitsOutsideKeepTheirNumber) {
    AreaModel model = area3000();
    model.rooms[0].exits[0].toRoom = "3001"; // a room of this area
    model.rooms[0].exits[1].toRoom = "1200"; // another area's room
    model.rooms[0].exits[2].toRoom = "3050"; // inside the range, but no room here has it
    model.rooms[0].exits[3].toRoom = "3099";
    model.rooms[0].exits[3].keyVnum = "5000"; // an object of this area beyond the rooms' range
    model.rooms[1].exits[0].toRoom = "3000";
    model.rooms[1].exits[0].keyVnum = "150"; // a global object

    // A shift of 100 gives 3000 → 3100, 3001 → 3101, 3099 → 3199 and object 5000 → 5100.
    ASSERT_EQ(shiftVnums(model, 100).status, VnumShiftStatus::Shifted);

    EXPECT_EQ(model.rooms[0].vnum, "3100");
    EXPECT_EQ(model.rooms[0].exits[0].toRoom, "3101");
    EXPECT_EQ(model.rooms[0].exits[1].toRoom, "1200");
    EXPECT_EQ(model.rooms[0].exits[2].toRoom, "3050");
    EXPECT_EQ(model.rooms[0].exits[3].toRoom, "3199");
    EXPECT_EQ(model.rooms[0].exits[3].keyVnum, "5100");
    EXPECT_EQ(model.rooms[1].exits[0].keyVnum, "150");
    EXPECT_EQ(model.mobiles[1].vnum, "3150");
    // Objects stay in vnum-text order: "150" still sorts first.
    EXPECT_EQ(model.objects[0].vnum, "150");
    EXPECT_EQ(model.objects[1].vnum, "3105");
    EXPECT_EQ(model.objects[2].vnum, "5100");
}

// shiftAmountFromText reads a leading number and ignores the text after it ("25 rooms" gives 25).
// Empty or non-numeric text gives 0, and a shift by 0 still reports Shifted while leaving the
// model equal to its copy.
TEST(VnumShift, AnEmptyAmountChangesNothing) {
    EXPECT_EQ(shiftAmountFromText(""), 0);
    EXPECT_EQ(shiftAmountFromText("abc"), 0);
    EXPECT_EQ(shiftAmountFromText("25 rooms"), 25);
    AreaModel model = area3000();
    model.rooms[0].exits[0].toRoom = "3001";
    const AreaModel before = model;
    EXPECT_EQ(shiftVnums(model, 0).status, VnumShiftStatus::Shifted);
    EXPECT_EQ(model, before);
}

// Every reference field of resets, shops, specials, area data and mobile spawns is checked against
// the records of its own kind. A field moves only when that record belongs to this area.
TEST(VnumShift, ResetsShopsSpecialsAndAreaDataFollowTheirRecords) {
    AreaModel model = area3000();
    MobReset guard;
    guard.mobVnum = "3050";
    guard.roomVnum = "3001";
    guard.equipment = {{.objVnum = "3005", .limit = "1", .wearLocation = "16"},
                       {.objVnum = "150", .limit = "1", .wearLocation = "-1", .given = true}};
    MobReset visitor; // another area's mobile
    visitor.mobVnum = "9001";
    visitor.roomVnum = "3000";
    model.mobResets = {guard, visitor};
    model.groundObjectResets.resize(1);
    model.groundObjectResets[0].objVnum = "3005";
    model.groundObjectResets[0].targetVnum = "3099";
    model.groundObjectResets[0].anchorMobVnum = "3050";
    model.containerResets.resize(1);
    model.containerResets[0].objVnum = "150";
    model.containerResets[0].targetVnum = "3005";
    model.doorResets.resize(1);
    model.doorResets[0].roomVnum = "3001";
    model.randomExitResets.resize(1);
    model.randomExitResets[0].roomVnum = "4000"; // not a room here
    model.shops.resize(1);
    model.shops[0].keeperVnum = "3050";
    model.specials.resize(2);
    model.specials[0].mobVnum = "3000";
    model.specials[1].mobVnum = "9001";
    model.areaData.dumpRoom = "3099";
    model.areaData.jailRoom = "-1";
    model.areaData.executioner = "3050";
    model.areaData.justiceFactor = "3000"; // a number, not a vnum
    model.areaData.seekerRoom = "3000";
    model.mobiles[0].spawnType = "1"; // "Load mobile"
    model.mobiles[0].spawnVnum = "3050";
    model.mobiles[0].spawnRoom = "3001";
    model.mobiles[1].spawnType = "2"; // "Load object"
    model.mobiles[1].spawnVnum = "3005";

    // A shift of 10 turns 3000 into 3010, 3001 into 3011, 3005 into 3015, 3050 into 3060 and 3099
    // into 3109.
    ASSERT_EQ(shiftVnums(model, 10).status, VnumShiftStatus::Shifted);

    EXPECT_EQ(model.mobResets[0].mobVnum, "3060");
    EXPECT_EQ(model.mobResets[0].roomVnum, "3011");
    EXPECT_EQ(model.mobResets[0].equipment[0].objVnum, "3015");
    EXPECT_EQ(model.mobResets[0].equipment[1].objVnum, "150");
    EXPECT_EQ(model.mobResets[1].mobVnum, "9001");
    // The visitor's mobile 9001 is foreign and stays, but its room 3000 is ours and moves. The two
    // fields of one reset are judged separately.
    EXPECT_EQ(model.mobResets[1].roomVnum, "3010");
    EXPECT_EQ(model.groundObjectResets[0].objVnum, "3015");
    EXPECT_EQ(model.groundObjectResets[0].targetVnum, "3109");
    EXPECT_EQ(model.groundObjectResets[0].anchorMobVnum, "3060");
    EXPECT_EQ(model.containerResets[0].objVnum, "150");
    // Here targetVnum names object 3005 and becomes 3015, whereas in the ground object reset above
    // it named room 3099. What targetVnum names depends on the kind of reset.
    EXPECT_EQ(model.containerResets[0].targetVnum, "3015");
    EXPECT_EQ(model.doorResets[0].roomVnum, "3011");
    // Room 4000 is not in this model, so the random exit reset keeps its number.
    EXPECT_EQ(model.randomExitResets[0].roomVnum, "4000");
    EXPECT_EQ(model.shops[0].keeperVnum, "3060");
    EXPECT_EQ(model.specials[0].mobVnum, "3010");
    EXPECT_EQ(model.specials[1].mobVnum, "9001");
    EXPECT_EQ(model.areaData.dumpRoom, "3109");
    EXPECT_EQ(model.areaData.jailRoom, "-1");
    EXPECT_EQ(model.areaData.executioner, "3060");
    EXPECT_EQ(model.areaData.justiceFactor, "3000");
    EXPECT_EQ(model.areaData.seekerRoom, "3010");
    EXPECT_EQ(model.mobiles[0].spawnVnum, "3060");
    EXPECT_EQ(model.mobiles[0].spawnRoom, "3011");
    // With spawn type 1, spawnVnum is resolved as a mobile and spawnRoom as a room. With type 2,
    // spawnVnum is resolved as an object (3005 → 3015).
    EXPECT_EQ(model.mobiles[1].spawnVnum, "3015");
}

// Each case appends object 3020, which becomes 3030 after a shift of 10. The case's item type
// decides which of the four values are read as vnums.
TEST(VnumShift, ObjectValuesThatHoldVnumsFollowTheirRecords) {
    struct Case {
        const char* what;
        int itemType;
        std::array<std::string, 4> before;
        std::array<std::string, 4> after;
    };
    // For type 6 the fourth value decides what the others name. With 0 the second value is a room,
    // with 1 it is an object, and with 5 the second and third are objects and "-3005" keeps its
    // sign. With 3 only the first value moves. Types 25 and 30 carry a room after a dash in the
    // fourth value, and without a dash nothing moves.
    const Case cases[] = {
        {"container key", 15, {"50", "15", "3005", "0"}, {"50", "15", "3015", "0"}},
        {"container key of another area", 15, {"50", "1", "7777", "0"}, {"50", "1", "7777", "0"}},
        {"portal", 28, {"3099", "1", "0", "0"}, {"3109", "1", "0", "0"}},
        {"nexus to a global object's number", 29, {"150", "0", "0", "0"}, {"150", "0", "0", "0"}},
        {"transport ticket", 6, {"3050", "3001", "10", "0"}, {"3060", "3011", "10", "0"}},
        {"object ticket", 6, {"3050", "3005", "20", "1"}, {"3060", "3015", "20", "1"}},
        {"multiple tickets", 6, {"3000", "3005", "-3005", "5"}, {"3010", "3015", "-3015", "5"}},
        {"spell ticket", 6, {"3000", "3001", "3001", "3"}, {"3010", "3001", "3001", "3"}},
        {"fountain room", 25, {"0", "0", "0", "1|4-3001"}, {"0", "0", "0", "1|4-3011"}},
        {"markings room", 30, {"1", "0", "1", "2-3099"}, {"1", "0", "1", "2-3109"}},
        {"markings without room", 30, {"1", "0", "1", "3001"}, {"1", "0", "1", "3001"}},
        {"keys hold no vnum", 18, {"3001", "3005", "1", "3000"}, {"3001", "3005", "1", "3000"}},
        {"spellbook", 37, {"3001", "10", "5", "50"}, {"3001", "10", "5", "50"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AreaModel model = area3000();
        model.objects.push_back(object("3020", c.itemType, c.before));
        ASSERT_EQ(shiftVnums(model, 10).status, VnumShiftStatus::Shifted);
        // The object is looked up by its new vnum rather than by position, because the shift
        // re-sorts the objects.
        auto moved = std::find_if(model.objects.begin(), model.objects.end(),
                                  [](const Object& o) { return o.vnum == "3030"; });
        ASSERT_NE(moved, model.objects.end());
        EXPECT_EQ(moved->values, c.after);
    }
}

// Each refusal has its own status and message, and the model must still equal its copy. The checks
// therefore have to finish before any vnum is changed.
TEST(VnumShift, RefusesWhatWouldBreakTheAreaAndChangesNothing) {
    struct Case {
        const char* what;
        std::int64_t amount;
        VnumShiftStatus status;
        const char* message;
    };
    // Traced amounts: 3000 - 3001 = -1; 3005 - 2855 = 150, a global object's number; room 3001 +
    // 100 = 3101, a vnum the exit below already names as foreign; 3000 + 2147483000 = 2147486000,
    // which exceeds the 32-bit limit.
    const Case cases[] = {
        {"negative", -3001, VnumShiftStatus::Negative,
         "Shifting by -3001 would give room 3000 the vnum -1, and vnums cannot be negative or 0. "
         "Nothing was shifted."},
        {"to 0, which ends the section", -3000, VnumShiftStatus::Negative,
         "Shifting by -3000 would give room 3000 the vnum 0, and vnums cannot be negative or 0. "
         "Nothing was shifted."},
        {"onto a global object", -2855, VnumShiftStatus::SharedVnum,
         "Shifting by -2855 would give object 3005 the vnum 150, which object 150 keeps "
         "(objects 138 to 156 are never shifted). Nothing was shifted."},
        {"a foreign reference would name a room of ours", 100, VnumShiftStatus::ForeignReference,
         "Shifting by 100 would give room 3001 the vnum 3101, which the area's references name "
         "as a room of another area. Nothing was shifted."},
        {"too large", 2147483000, VnumShiftStatus::TooLarge,
         "Shifting by 2147483000 would give room 3000 the vnum 2147486000, beyond the largest "
         "vnum 2147483647. Nothing was shifted."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AreaModel model = area3000();
        model.rooms[0].exits[0].toRoom = "3001";
        model.rooms[0].exits[1].toRoom = "3101"; // another area's room
        const AreaModel before = model;
        VnumShiftOutcome result = shiftVnums(model, c.amount);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(vnumShiftRefusal(result), c.message);
        EXPECT_EQ(model, before);
    }
}

// Before the shift "100" sorts ahead of "95" as text. After it, "105" sorts ahead of "110", so the
// porch moves from index 1 to index 0 and currentRoom has to follow it.
TEST(VnumShift, KeepsVnumTextOrderAndTheCurrentRecords) {
    AreaModel model;
    model.rooms = {room("100", "Hall"), room("95", "Porch"), room(kPlaceholderRoomVnum)};
    model.currentRoom = 1; // the porch
    ASSERT_EQ(shiftVnums(model, 10).status, VnumShiftStatus::Shifted);
    ASSERT_EQ(model.rooms.size(), 3u);
    EXPECT_EQ(model.rooms[0].vnum, "105");
    EXPECT_EQ(model.rooms[1].vnum, "110");
    EXPECT_EQ(model.rooms[2].vnum, "xx"); // no number: nothing to shift
    EXPECT_EQ(model.rooms[model.currentRoom].name, "Porch");
}

// ---- real areas ------------------------------------------------------------------------

// What a reference names: the record's index in its sequence, or nothing.
template <class Record>
std::optional<std::size_t> named(const std::vector<Record>& records, const std::string& vnum) {
    // This is a linear search that returns the first record with that vnum text, or nullopt when
    // none has it.
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].vnum == vnum)
            return i;
    return std::nullopt;
}

// Every exit, reset and key reference of the area as (what it names, its text): a record's
// name or short description, so the comparison survives the re-sorting of the sequences.
std::vector<std::string> resolvedReferences(const AreaModel& model) {
    // References to records of this area are written by name or short description. References to
    // anything else are written as "outside <vnum>", so a foreign number that changes would show
    // up as a difference. Random exit resets, specials and area data are not listed.
    std::vector<std::string> out;
    auto roomOf = [&](const std::string& vnum) {
        auto i = named(model.rooms, vnum);
        return i ? "room " + model.rooms[*i].name : "outside " + vnum;
    };
    auto mobileOf = [&](const std::string& vnum) {
        auto i = named(model.mobiles, vnum);
        return i ? "mobile " + model.mobiles[*i].shortDescription : "outside " + vnum;
    };
    auto objectOf = [&](const std::string& vnum) {
        auto i = named(model.objects, vnum);
        return i ? "object " + model.objects[*i].shortDescription : "outside " + vnum;
    };
    // Only exits that are in use are listed, and each line pairs the exit's source, its target and
    // its key.
    for (const Room& r : model.rooms)
        for (const Exit& e : r.exits)
            if (e.inUse())
                out.push_back(roomOf(r.vnum) + " -> " + roomOf(e.toRoom) + " key " +
                              objectOf(e.keyVnum));
    for (const MobReset& m : model.mobResets) {
        out.push_back(mobileOf(m.mobVnum) + " in " + roomOf(m.roomVnum));
        for (const EquipReset& e : m.equipment)
            out.push_back("  with " + objectOf(e.objVnum));
    }
    for (const GroundObjectReset& o : model.groundObjectResets)
        out.push_back(objectOf(o.objVnum) + " in " + roomOf(o.targetVnum));
    for (const ContainerReset& p : model.containerResets)
        out.push_back(objectOf(p.objVnum) + " into " + objectOf(p.targetVnum));
    for (const DoorReset& d : model.doorResets)
        out.push_back("door of " + roomOf(d.roomVnum));
    for (const Shop& s : model.shops)
        out.push_back("shop of " + mobileOf(s.keeperVnum));
    return out;
}

// A shift up and back down gives the file back byte for byte, and in between every
// reference names the record it named before.
// The builder hears what a shift leaves where it stands: records and lines kept unread.
TEST(VnumShift, SaysWhatTheReaderKeptUnread) {
    // An empty model yields an all-zero count and an empty sentence.
    AreaModel model;
    EXPECT_EQ(vnumShiftLeftAlone(model), VnumShiftLeftAlone{});
    EXPECT_EQ(vnumShiftLeftAloneText(vnumShiftLeftAlone(model)), "");

    model.keptMobiles = {{"3001", "#3005\r\nodd~\r\n1 2 3\r\n"}, {"3005", "\r\n* note\r\n"}};
    model.keptSections = {{"", "#AREA\r\nother.are~\r\n3000 3099\r\n\r\n"}};
    Room room;
    room.unread = {{0, "X 3001\r\n"}};
    model.rooms.push_back(room);
    model.unreadResetLines = {{0, "Z 0 3001\r\n"}};
    const VnumShiftLeftAlone left = vnumShiftLeftAlone(model);
    // The expected line count is 6, which matches the kept section's four lines plus one unread
    // room line and one unread reset line.
    EXPECT_EQ(left, (VnumShiftLeftAlone{0, 1, 0, 6}));
    EXPECT_EQ(vnumShiftLeftAloneText(left),
              "1 mobile and 6 lines the reader kept unread stay where they are: the shift does "
              "not move the vnums in them");
    // With a single line the sentence switches to the singular wording.
    EXPECT_EQ(vnumShiftLeftAloneText({0, 0, 0, 1}),
              "1 line the reader kept unread stays where it is: the shift does not move the "
              "vnums in it");
}

// Each real area is shifted up by 100000 and back down by the same amount. In between, every
// reference must resolve to the same names as before. After both shifts, writing must reproduce
// the original text exactly. The test is skipped when no real areas are found, and at least one
// area must have been shifted.
TEST(VnumShift, RealAreasShiftUpAndBackUnchanged) {
    const std::vector<std::filesystem::path> areaFiles = area::testing::realAreaFiles();
    if (areaFiles.empty())
        GTEST_SKIP() << "no real areas";
    int shifted = 0;
    for (const std::filesystem::path& path : areaFiles) {
        SCOPED_TRACE(path.string());
        AreaModel model;
        ASSERT_TRUE(openAreaFile(path.string(), model).ok);
        const std::string before = writeArea(model, LineEnds::Dos);
        const std::vector<std::string> references = resolvedReferences(model);

        ASSERT_EQ(shiftVnums(model, 100000).status, VnumShiftStatus::Shifted);
        EXPECT_EQ(resolvedReferences(model), references);
        ASSERT_EQ(shiftVnums(model, -100000).status, VnumShiftStatus::Shifted);
        EXPECT_EQ(writeArea(model, LineEnds::Dos), before);
        ++shifted;
    }
    EXPECT_GT(shifted, 0);
}

} // namespace
