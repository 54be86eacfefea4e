// Resets: what they name must exist and fit (wear positions, containers, doors).

#include "core/check/CheckContext.h"
#include "core/model/FlagCodec.h"
#include "core/model/TextNumber.h"
#include "core/model/WearPositions.h"

#include <array>

namespace area::check {

namespace {

// Compared against gameItemType's result in holdsObjects and checkWearPosition.
constexpr int kLightType = 1;
// Open, closed, locked.
constexpr long long kMaxDoorResetState = 2;
constexpr int kContainerType = 15;
// Corpses hold objects too; the editor lists no type for them.
constexpr int kNpcCorpseType = 23;
constexpr int kPcCorpseType = 24;

// True for containers and both corpse types, the objects a P reset may put things into.
bool holdsObjects(const Object& object) {
    int type = gameItemType(object.itemType);
    return type == kContainerType || type == kNpcCorpseType || type == kPcCorpseType;
}

// The kind of record a noun of the messages below names.
RecordKind kindOf(std::string_view noun) {
    // Any noun other than "room" or "mobile" maps to Object.
    if (noun == "room")
        return RecordKind::Room;
    return noun == "mobile" ? RecordKind::Mobile : RecordKind::Object;
}

// Carries one reset's identity, so every finding it adds names the same record, position and line.
struct ResetScope {
    Context& context;
    RecordKind kind;
    std::string_view vnum;
    std::size_t position;
    std::size_t line;
    // -1 except for an E or G reset under an M reset, where it is that line's index, which
    // findingSubject shows as "3.2".
    int equipment = -1;

    Finding& add(const CheckRule& rule, std::string message) const {
        Finding& f = context.add(rule, kind, vnum, position, line, std::move(message));
        f.equipment = equipment;
        return f;
    }
    // True when a record holds the vnum. A vnum inside the area's range that no record holds
    // is an error whose fix removes the reset; one outside it is another area's, a note.
    bool need(const VnumIndex& index, std::string_view vnum, std::string_view noun,
              std::string_view what, const CheckRule& missing) const {
        // A vnum another open area holds passes whatever this area's reach says, including
        // Missing.
        const Reach reach = index.reach(vnum);
        if (reach != Reach::Held && context.heldElsewhere(vnum, kindOf(noun)))
            return true;
        switch (reach) {
        case Reach::Held:
            return true;
        case Reach::OtherArea:
            if (context.otherAreas)
                break; // with the world in view, no area holds it
            add(rules::kReferenceOtherArea, std::string(what) + " names " + std::string(noun) +
                                                " " + std::string(vnum) + " of another area");
            return false;
        case Reach::Missing:
        case Reach::NoVnum:
            break;
        }
        // Reached by missing and unnumbered vnums, and by another area's vnum when the world is
        // open and no area answers.
        add(missing, std::string(what) + " names " + std::string(noun) + " " + shownVnum(vnum) +
                         context.lacking())
            .fix = FixKind::RemoveRecord;
        return false;
    }
    bool needRoom(std::string_view room, std::string_view what) const {
        return need(context.rooms, room, "room", what, rules::kResetMissingRoom);
    }
    // The object when the area has read it (not one kept unread); reports a missing one.
    const Object* needObject(std::string_view object, std::string_view what,
                             const CheckRule& rule = rules::kResetMissingObject) const {
        // need has already reported a missing object; nullptr then stops the caller's further
        // checks.
        if (!need(context.objects, object, "object", what, rule))
            return nullptr;
        std::size_t at = context.objects.find(object);
        // kNoPosition here means the object is held but not among the records read, or belongs to
        // another area.
        if (at != kNoPosition)
            return &context.model.objects[at];
        // Another area's object (null when that area kept it unread: nothing to compare).
        if (auto number = vnumNumber(object); number && context.otherAreas)
            return context.otherAreas->object(*number).record;
        return nullptr;
    }
};

void checkWearPosition(const ResetScope& scope, const EquipReset& equip, const Object& object) {
    // Reboot-only items load in the inventory, wherever they say they are worn.
    if (equip.given || leadingInt(equip.limit) == 2 || equip.wearLocation.empty())
        return;
    auto where = vnumNumber(equip.wearLocation);
    // A wear location of -1 is accepted without comparing flags.
    if (where && *where == -1)
        return;
    // Non-numbers and numbers outside the wear table are reported before the table is indexed.
    if (!where || *where < 0 || *where >= static_cast<long long>(kWearPositions.size())) {
        scope.add(rules::kResetWearPosition, "object " + shownVnum(equip.objVnum) + " is worn at " +
                                                 shownVnum(equip.wearLocation) +
                                                 ", which is no wear position");
        return;
    }
    const WearPosition& position = kWearPositions[static_cast<std::size_t>(*where)];
    // Position 0 is checked by item type, which must be kLightType; other positions by their wear
    // bit, and a position with a negative wearBit accepts any object.
    bool fits = *where == 0 ? gameItemType(object.itemType) == kLightType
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
    // M resets of each mobile so far: each loads one, and a reset whose limit they reach
    // finds the mobile's count at its limit.
    std::unordered_map<long long, int> loadedBefore;
    for (std::size_t i = 0; i < resets.size(); ++i) {
        const MobReset& reset = resets[i];
        ResetScope scope{context, RecordKind::MobReset, reset.mobVnum, i,
                         context.lines.mobReset(i)};
        scope.need(context.mobiles, reset.mobVnum, "mobile", "M reset", rules::kResetMissingMobile);
        scope.needRoom(reset.roomVnum, "M reset of mobile " + shownVnum(reset.mobVnum));
        int limit = leadingInt(reset.limit);
        // Keyed by the mobile's number; vnums that are not numbers all share key 0.
        int& before = loadedBefore[vnumNumber(reset.mobVnum).value_or(0)];
        // For example, with three M resets of mobile 3001, each with limit 2, they see before = 0,
        // 1 and 2, so only the third is reported. A negative limit skips both tests.
        if (limit == 0)
            scope.add(rules::kResetLimitZero, "M reset of mobile " + shownVnum(reset.mobVnum) +
                                                  " has a limit of 0: it never loads");
        else if (limit > 0 && before >= limit)
            scope.add(rules::kResetLimitReached, "M reset of mobile " + shownVnum(reset.mobVnum) +
                                                     " has a limit of " + std::to_string(limit) +
                                                     ", which its " + std::to_string(before) +
                                                     " earlier M reset" + (before == 1 ? "" : "s") +
                                                     " already reach: it never loads");
        // Counted after the tests so a reset never counts itself; a reset with limit 0 still
        // counts.
        ++before;
        for (std::size_t e = 0; e < reset.equipment.size(); ++e) {
            const EquipReset& equip = reset.equipment[e];
            // Equipment findings keep the parent M reset's position i and add their own index e.
            ResetScope item{context, RecordKind::EquipReset,         equip.objVnum,
                            i,       context.lines.equipReset(i, e), static_cast<int>(e)};
            const char* letter = equip.given ? "G reset" : "E reset";
            // The wear position is checked only when the object's record is known.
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
        // The object and the room are checked independently, so both can be reported for one O
        // reset.
        scope.needObject(reset.objVnum, "O reset");
        scope.needRoom(reset.targetVnum, "O reset of object " + shownVnum(reset.objVnum));
    }
    for (std::size_t i = 0; i < model.containerResets.size(); ++i) {
        const ContainerReset& reset = model.containerResets[i];
        ResetScope scope{context, RecordKind::ContainerReset, reset.objVnum, i,
                         context.lines.containerReset(i)};
        scope.needObject(reset.objVnum, "P reset");
        // A missing container is reported under kResetMissingContainer rather than the general
        // missing-object rule.
        const Object* container = scope.needObject(
            reset.targetVnum, "P reset of object " + shownVnum(reset.objVnum) + " as its container",
            rules::kResetMissingContainer);
        // Only a known container record is tested; a missing one has already been reported.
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
        // The state is range-checked before the room, so a bad state is reported even when the
        // room is missing.
        checkNumber(context, {RecordKind::DoorReset, reset.roomVnum, i, scope.line}, "door state",
                    reset.state, 0, kMaxDoorResetState, FixField::DoorResetState);
        // The direction is checked only when the room exists somewhere.
        if (!scope.needRoom(reset.roomVnum, "D reset"))
            continue;
        if (context.rooms.find(reset.roomVnum) == kNoPosition)
            continue; // a room kept unread: its exits are not known
        auto door = vnumNumber(reset.door);
        // Directions run from 0 to kDirectionCount - 1; anything else, including a non-number,
        // gives one finding and ends this reset's checks.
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
        // A door needs an exit in use with a nonzero lock state; an exit in use with lock state 0
        // reports "that exit has no door".
        if (!exit.inUse() || leadingInt(exit.lockState) == 0)
            scope.add(rules::kResetDoorWithoutDoor,
                      "D reset of room " + reset.roomVnum + " " + kDirectionWords[*door] +
                          (exit.inUse() ? ": that exit has no door" : ": there is no such exit"));
    }
    for (std::size_t i = 0; i < model.randomExitResets.size(); ++i) {
        const RandomExitReset& reset = model.randomExitResets[i];
        ResetScope scope{context, RecordKind::RandomExitReset, reset.roomVnum, i,
                         context.lines.randomExitReset(i)};
        scope.needRoom(reset.roomVnum, "R reset");
        // The count of randomized exits may run from 0 up to kDirectionCount.
        checkNumber(context, {RecordKind::RandomExitReset, reset.roomVnum, i, scope.line},
                    "randomized exit count", reset.exitCount, 0, kDirectionCount,
                    FixField::RandomExitCount);
    }
}

} // namespace

void checkResets(Context& context) {
    // Mob resets come first, then object resets, then door and random-exit resets; each pass adds
    // its findings in that order.
    checkMobResets(context);
    checkObjectResets(context);
    checkDoorResets(context);
}

} // namespace area::check
