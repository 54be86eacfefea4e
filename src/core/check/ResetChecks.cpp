// Resets: what they name must exist and fit (wear positions, containers, doors).

#include "core/check/CheckContext.h"
#include "core/model/FlagCodec.h"
#include "core/model/TextNumber.h"

#include <array>

namespace area::check {

namespace {

struct WearPosition {
    std::string_view name;
    int wearBit; // the object's wear flag that allows it; -1: the position needs no flag
};

// Wear positions 0 to 19 as the reset dialog names them. A light is worn by its item type,
// and "Wear" (18) has no wear flag of its own.
constexpr std::array<WearPosition, 20> kWearPositions = {{
    {"Light", -1},       {"Left finger", 1}, {"Right finger", 1}, {"Neck 1", 2}, {"Neck 2", 2},
    {"Body", 3},         {"Head", 4},        {"Legs", 5},         {"Feet", 6},   {"Hands", 7},
    {"Arms", 8},         {"Shield", 9},      {"About", 10},       {"Waist", 11}, {"Left wrist", 12},
    {"Right wrist", 12}, {"Wield", 13},      {"Hold", 14},        {"Wear", -1},  {"Float", 15},
}};

constexpr int kLightType = 1;
constexpr int kContainerType = 15;
// Corpses hold objects too; the editor lists no type for them.
constexpr int kNpcCorpseType = 23;
constexpr int kPcCorpseType = 24;

bool holdsObjects(const Object& object) {
    int type = leadingInt(object.itemType);
    return type == kContainerType || type == kNpcCorpseType || type == kPcCorpseType;
}

struct ResetScope {
    Context& context;
    RecordKind kind;
    std::string_view vnum;
    std::size_t position;
    std::size_t line;
    int equipment = -1;

    void add(const CheckRule& rule, std::string message) const {
        Finding& f = context.add(rule, kind, vnum, position, line, std::move(message));
        f.equipment = equipment;
    }
    // True when the room exists; reports it otherwise.
    bool needRoom(std::string_view room, std::string_view what) const {
        if (context.rooms.has(room) || context.heldElsewhere(room, RecordKind::Room))
            return true;
        add(rules::kResetMissingRoom,
            std::string(what) + " names room " + shownVnum(room) + context.lacking());
        return false;
    }
    const Object* needObject(std::string_view object, std::string_view what,
                             const CheckRule& rule = rules::kResetMissingObject) const {
        std::size_t at = context.objects.find(object);
        if (at != kNoPosition)
            return &context.model.objects[at];
        if (auto number = vnumNumber(object); number && context.otherAreas) {
            HeldElsewhere<Object> elsewhere = context.otherAreas->object(*number);
            if (elsewhere.found)
                return elsewhere.record; // null for a record kept unread: nothing to compare
        }
        add(rule, std::string(what) + " names object " + shownVnum(object) + context.lacking());
        return nullptr;
    }
};

void checkWearPosition(const ResetScope& scope, const EquipReset& equip, const Object& object) {
    // Reboot-only items load in the inventory, wherever they say they are worn.
    if (equip.given || leadingInt(equip.limit) == 2 || equip.wearLocation.empty())
        return;
    auto where = vnumNumber(equip.wearLocation);
    if (where && *where == -1)
        return;
    if (!where || *where < 0 || *where >= static_cast<long long>(kWearPositions.size())) {
        scope.add(rules::kResetWearPosition, "object " + shownVnum(equip.objVnum) + " is worn at " +
                                                 shownVnum(equip.wearLocation) +
                                                 ", which is no wear position");
        return;
    }
    const WearPosition& position = kWearPositions[static_cast<std::size_t>(*where)];
    bool fits = *where == 0 ? leadingInt(object.itemType) == kLightType
                            : position.wearBit < 0 ||
                                  hasBit(flagTextToNumber(object.wearFlags), position.wearBit);
    if (!fits)
        scope.add(
            rules::kResetWearPosition,
            "object " + equip.objVnum + " is worn at " + std::string(position.name) +
                (*where == 0 ? ", but it is no light" : ", which its wear flags do not allow"));
}

void checkMobResets(Context& context) {
    const auto& resets = context.model.mobResets;
    for (std::size_t i = 0; i < resets.size(); ++i) {
        const MobReset& reset = resets[i];
        ResetScope scope{context, RecordKind::MobReset, reset.mobVnum, i,
                         context.lines.mobReset(i)};
        if (!context.mobiles.has(reset.mobVnum) &&
            !context.heldElsewhere(reset.mobVnum, RecordKind::Mobile))
            scope.add(rules::kResetMissingMobile,
                      "M reset names mobile " + shownVnum(reset.mobVnum) + context.lacking());
        scope.needRoom(reset.roomVnum, "M reset of mobile " + shownVnum(reset.mobVnum));
        if (leadingInt(reset.limit) == 0)
            scope.add(rules::kResetLimitZero, "M reset of mobile " + shownVnum(reset.mobVnum) +
                                                  " has a limit of 0: it never loads");
        for (std::size_t e = 0; e < reset.equipment.size(); ++e) {
            const EquipReset& equip = reset.equipment[e];
            ResetScope item{context, RecordKind::EquipReset,         equip.objVnum,
                            i,       context.lines.equipReset(i, e), static_cast<int>(e)};
            const char* letter = equip.given ? "G reset" : "E reset";
            if (const Object* object = item.needObject(equip.objVnum, letter))
                checkWearPosition(item, equip, *object);
        }
    }
}

void checkObjectResets(Context& context) {
    const AreaModel& model = context.model;
    for (std::size_t i = 0; i < model.groundObjectResets.size(); ++i) {
        const GroundObjectReset& reset = model.groundObjectResets[i];
        ResetScope scope{context, RecordKind::GroundObjectReset, reset.objVnum, i,
                         context.lines.groundObjectReset(i)};
        scope.needObject(reset.objVnum, "O reset");
        scope.needRoom(reset.targetVnum, "O reset of object " + shownVnum(reset.objVnum));
    }
    for (std::size_t i = 0; i < model.containerResets.size(); ++i) {
        const ContainerReset& reset = model.containerResets[i];
        ResetScope scope{context, RecordKind::ContainerReset, reset.objVnum, i,
                         context.lines.containerReset(i)};
        scope.needObject(reset.objVnum, "P reset");
        const Object* container = scope.needObject(
            reset.targetVnum, "P reset of object " + shownVnum(reset.objVnum) + " as its container",
            rules::kResetMissingContainer);
        if (container && !holdsObjects(*container))
            scope.add(rules::kResetNotContainer, "P reset puts object " + shownVnum(reset.objVnum) +
                                                     " into object " + reset.targetVnum +
                                                     ", which is no container");
    }
}

void checkDoorResets(Context& context) {
    const AreaModel& model = context.model;
    for (std::size_t i = 0; i < model.doorResets.size(); ++i) {
        const DoorReset& reset = model.doorResets[i];
        ResetScope scope{context, RecordKind::DoorReset, reset.roomVnum, i,
                         context.lines.doorReset(i)};
        if (!scope.needRoom(reset.roomVnum, "D reset"))
            continue;
        auto door = vnumNumber(reset.door);
        if (!door || *door < 0 || *door >= kDirectionCount) {
            scope.add(rules::kResetDoorWithoutDoor,
                      "D reset names direction " + shownVnum(reset.door) + ", which is none");
            continue;
        }
        // The room may be another area's (then its record, unless it was kept unread).
        const std::size_t at = context.rooms.find(reset.roomVnum);
        const Room* room = at != kNoPosition ? &model.rooms[at] : nullptr;
        if (!room && context.otherAreas)
            room = context.otherAreas->room(*vnumNumber(reset.roomVnum)).record;
        if (!room)
            continue;
        const Exit& exit = room->exits[static_cast<std::size_t>(*door)];
        if (!exit.inUse() || leadingInt(exit.lockState) == 0)
            scope.add(rules::kResetDoorWithoutDoor,
                      "D reset of room " + reset.roomVnum + " " + kDirectionNames[*door] +
                          (exit.inUse() ? ": that exit has no door" : ": there is no such exit"));
    }
    for (std::size_t i = 0; i < model.randomExitResets.size(); ++i) {
        const RandomExitReset& reset = model.randomExitResets[i];
        ResetScope scope{context, RecordKind::RandomExitReset, reset.roomVnum, i,
                         context.lines.randomExitReset(i)};
        scope.needRoom(reset.roomVnum, "R reset");
    }
}

} // namespace

void checkResets(Context& context) {
    checkMobResets(context);
    checkObjectResets(context);
    checkDoorResets(context);
}

} // namespace area::check
