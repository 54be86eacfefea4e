/*
 * Moves every room, mobile and object vnum of an area by one amount and rewrites each field that
 * names one of them, or refuses and leaves the model as it was. planVnumShift builds an old-to-new
 * map for each kind and refuses vnums that would drop below 1, pass kLargestVnum or collide.
 * shiftVnums then runs shiftEverything twice through one Shifter. The checking pass changes
 * nothing and only notes a reference to another area's vnum that a moved record would take over.
 * If none is found, startWriting switches the Shifter to rewriting, and afterwards the record
 * lists are sorted back by vnum text, keeping the current selections.
 */
#include "core/powertoys/VnumShift.h"

#include "core/model/FlagCodec.h"
#include "core/model/TextNumber.h"
#include "core/powertoys/ValueVnums.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace area {

namespace {

// Fifteen digits leave room for any shift without overflow; texts such as the placeholder
// room's "xx" name nothing.
std::optional<std::int64_t> shiftableNumber(std::string_view text) {
    // Text that is not a whole number within that many digits yields nothing, so such fields are
    // never rewritten.
    return wholeNumber(text, 15);
}

bool isGlobalObject(std::int64_t vnum) {
    // Objects in this range keep their vnum whatever the amount, both in planMoves and in the
    // refusal message.
    return vnum >= kFirstGlobalObject && vnum <= kLastGlobalObject;
}

// The new vnum of each record vnum of one kind.
using MoveMap = std::unordered_map<std::int64_t, std::int64_t>;

// The vnums of one sequence's records, and of the records kept unread beside them when they
// move too.
template <class Record>
std::vector<std::int64_t> recordVnums(const std::vector<Record>& records,
                                      const std::vector<KeptRecord>& kept, bool withKept) {
    // Records whose vnum is not a whole number are skipped, so they neither move nor block the
    // shift; kept records add every vnum that forEachKeptVnumLine reports.
    std::vector<std::int64_t> vnums;
    vnums.reserve(records.size());
    for (const Record& record : records)
        if (std::optional<std::int64_t> vnum = shiftableNumber(record.vnum))
            vnums.push_back(*vnum);
    if (withKept)
        for (const KeptRecord& record : kept)
            forEachKeptVnumLine(record.text, [&](std::size_t, std::size_t, std::int64_t vnum) {
                vnums.push_back(vnum);
            });
    return vnums;
}

// Plans the move of every record of one kind; refuses a vnum below 1 ("#0" ends the
// section in the file), beyond the largest,
// or one that two records of different vnums would share.
std::optional<VnumShiftOutcome> planMoves(const std::vector<std::int64_t>& vnums, VnumKind kind,
                                          std::int64_t amount, MoveMap& moves) {
    std::unordered_map<std::int64_t, std::int64_t> movedFrom; // new vnum -> old vnum
    for (const std::int64_t vnum : vnums) {
        const std::optional<std::int64_t> old = vnum;
        // A vnum already planned, when two entries carry the same vnum, is passed over rather than
        // reported as shared.
        if (moves.count(*old))
            continue;
        const bool stays = kind == VnumKind::Object && isGlobalObject(*old);
        // Example: with amount 100, room 8101 moves to 8201, while a global object keeps its
        // number.
        const std::int64_t moved = stays ? *old : *old + amount;
        // Filled in advance, so any of the three refusals below names the record and the vnum it
        // would get.
        VnumShiftOutcome refusal{.amount = amount, .kind = kind, .oldVnum = *old, .newVnum = moved};
        if (moved < 1) {
            refusal.status = VnumShiftStatus::Negative;
            return refusal;
        }
        if (moved > kLargestVnum) {
            refusal.status = VnumShiftStatus::TooLarge;
            return refusal;
        }
        moves.emplace(*old, moved);
        // movedFrom catches two different old vnums landing on one new vnum. Since all other vnums
        // shift by the same amount, this only happens when a moving object reaches a global object
        // that stays.
        auto [other, fresh] = movedFrom.emplace(moved, *old);
        if (!fresh) {
            refusal.status = VnumShiftStatus::SharedVnum;
            refusal.otherVnum = other->second;
            // Name the record that moves onto the one that stays.
            if (isGlobalObject(*old) && kind == VnumKind::Object)
                std::swap(refusal.oldVnum, refusal.otherVnum);
            return refusal;
        }
    }
    return std::nullopt;
}

// Walks every reference of the area. Checking first, it only looks for a reference to
// another area's record that a moved record would come to answer; then it rewrites.
class Shifter {
  public:
    // Arrivals map new to old only for records whose vnum really changes, so global objects that
    // stay never count as arriving.
    explicit Shifter(VnumMoves moves) : moves_(std::move(moves)) {
        for (VnumKind kind : {VnumKind::Room, VnumKind::Mobile, VnumKind::Object})
            for (const auto& [old, moved] : moves_.of(kind))
                if (old != moved)
                    arrivals(kind).emplace(moved, old);
    }

    // Must be called between the two passes; until then no field is written.
    void startWriting() { checking_ = false; }
    const std::optional<VnumShiftOutcome>& capture() const { return capture_; }

    // Rewrites a field that names a record of `kind`; anything else keeps its text.
    void shift(std::string& field, VnumKind kind) {
        // The new vnum is written as plain decimal, replacing whatever text the field held.
        if (std::optional<std::int64_t> moved = rewrite(field, kind))
            field = std::to_string(*moved);
    }

    // A field whose kind depends on what else the record says: the first kind it names.
    void shiftEither(std::string& field, VnumKind first, VnumKind second) {
        // If the field names a planned record of the first kind, it is shifted as that kind;
        // otherwise as the second.
        shift(field, names(field, first) ? first : second);
    }

    // The text a field gets, when it is written now and changes.
    std::optional<std::int64_t> rewrite(std::string_view field, VnumKind kind) {
        // Blank or non-numeric fields pass through untouched.
        std::optional<std::int64_t> vnum = shiftableNumber(field);
        if (!vnum)
            return std::nullopt;
        const MoveMap& moves = moves_.of(kind);
        auto found = moves.find(*vnum);
        if (found == moves.end()) {
            // Another area's record: after the shift, would one of ours answer to it?
            auto arriving = arrivals(kind).find(*vnum);
            // Only the first such reference is kept, and only while checking. Example: rooms 100
            // to 109 shifted by 5 with an exit to 112 outside the area: room 107 would become 112,
            // so the outcome names 107 and 112.
            if (checking_ && !capture_ && arriving != arrivals(kind).end())
                capture_ = VnumShiftOutcome{.status = VnumShiftStatus::ForeignReference,
                                            .kind = kind,
                                            .oldVnum = arriving->second,
                                            .newVnum = *vnum};
            return std::nullopt;
        }
        // While checking, nothing is returned, so no field changes; a record whose vnum stays,
        // such as a global object, keeps its text as written.
        if (checking_ || found->second == *vnum)
            return std::nullopt;
        return found->second;
    }

    bool names(std::string_view field, VnumKind kind) const {
        std::optional<std::int64_t> vnum = shiftableNumber(field);
        // Only planned records of that kind count, so a foreign vnum names nothing here.
        return vnum && moves_.of(kind).count(*vnum) != 0;
    }

    void shiftValue(Object& object, const ValueVnum& entry) {
        std::string& value = object.values[static_cast<std::size_t>(entry.value)];
        switch (entry.form) {
        case ValueForm::Whole:
            shift(value, entry.kind);
            break;
        case ValueForm::AfterDash: {
            // The bits come first: a value starting with "-" holds no room.
            const std::size_t dash = value.find('-');
            // For "12-8101", only "8101" is shifted and "12-" is kept; a value without a dash, or
            // with one at the start, is left alone.
            if (dash == std::string::npos || dash == 0)
                break;
            std::string room = value.substr(dash + 1);
            shift(room, entry.kind);
            // Rebuilt even in the checking pass, where room is unchanged, so the value text stays
            // the same.
            value = value.substr(0, dash + 1) + room;
            break;
        }
        case ValueForm::TicketTarget: {
            // The ticket type in v3 decides the kind of v1; any other type leaves v1 alone.
            const int type = leadingInt(object.values[3]);
            if (ticketSendsToRoom(type))
                shift(value, VnumKind::Room);
            else if (ticketGivesObject(type))
                shift(value, VnumKind::Object);
            break;
        }
        case ValueForm::TicketLastItem: {
            // Only the give-object ticket types hold an item here, stored negated: "-8105" shifts
            // its 8105 and keeps the sign, while a bare "-" is too short to hold one.
            if (!ticketGivesObject(leadingInt(object.values[3])) || value.size() < 2 ||
                value.front() != '-')
                break;
            std::string item = value.substr(1);
            shift(item, entry.kind);
            value = "-" + item;
            break;
        }
        }
    }

    void shiftObjectValues(Object& object) {
        // Every kValueVnums entry for the object's item type is applied; types missing from the
        // table keep all their values.
        const int type = leadingInt(object.itemType);
        for (const ValueVnum& entry : kValueVnums)
            if (entry.itemType == type)
                shiftValue(object, entry);
    }

    // The spawned record is a mobile for "Load mobile", an object for the object spawns.
    void shiftSpawnVnum(Mobile& mobile) {
        // hasBit index 0 marks loading a mobile and indexes 1, 2, 4 and 5 mark the object spawns.
        // When both or neither are set, the field's own vnum decides through shiftEither, trying
        // mobiles first.
        const double type = flagTextToNumber(mobile.spawnType);
        const bool loadsMobile = hasBit(type, 0);
        const bool handlesObject =
            hasBit(type, 1) || hasBit(type, 2) || hasBit(type, 4) || hasBit(type, 5);
        if (loadsMobile && !handlesObject)
            shift(mobile.spawnVnum, VnumKind::Mobile);
        else if (handlesObject && !loadsMobile)
            shift(mobile.spawnVnum, VnumKind::Object);
        else
            shiftEither(mobile.spawnVnum, VnumKind::Mobile, VnumKind::Object);
    }

  private:
    MoveMap& arrivals(VnumKind kind) {
        // Anything other than a room or a mobile falls to objects.
        return kind == VnumKind::Room     ? arrivals_.rooms
               : kind == VnumKind::Mobile ? arrivals_.mobiles
                                          : arrivals_.objects;
    }

    VnumMoves moves_;
    VnumMoves arrivals_; // new vnum -> old vnum of the records that move
    // True during the first pass of shiftVnums; startWriting clears it, and nothing sets it back.
    bool checking_ = true;
    // The first foreign reference found while checking; later ones are ignored.
    std::optional<VnumShiftOutcome> capture_;
};

void shiftAreaData(AreaData& data, Shifter& shifter) {
    shifter.shift(data.dumpRoom, VnumKind::Room);
    shifter.shift(data.jailRoom, VnumKind::Room);
    shifter.shift(data.deathRow, VnumKind::Room);
    shifter.shift(data.executioner, VnumKind::Mobile);
    shifter.shift(data.seekerMob, VnumKind::Mobile);
    shifter.shift(data.seekerRoom, VnumKind::Room);
}

void shiftRooms(std::vector<Room>& rooms, Shifter& shifter) {
    for (Room& room : rooms) {
        shifter.shift(room.vnum, VnumKind::Room);
        for (std::size_t d = 0; d < ExitSlots::size(); ++d) {
            // Reading an unused slot through the const side allocates nothing.
            const Exit& seen = std::as_const(room.exits)[d];
            // The write goes through the non-const side only when a move exists, so an exit slot
            // that names nothing moved is never touched.
            if (auto moved = shifter.rewrite(seen.toRoom, VnumKind::Room))
                room.exits[d].toRoom = std::to_string(*moved);
            if (auto moved = shifter.rewrite(seen.keyVnum, VnumKind::Object))
                room.exits[d].keyVnum = std::to_string(*moved);
        }
    }
}

void shiftResets(AreaModel& model, Shifter& shifter) {
    for (MobReset& reset : model.mobResets) {
        shifter.shift(reset.mobVnum, VnumKind::Mobile);
        shifter.shift(reset.roomVnum, VnumKind::Room);
        for (EquipReset& item : reset.equipment)
            shifter.shift(item.objVnum, VnumKind::Object);
    }
    for (GroundObjectReset& reset : model.groundObjectResets) {
        shifter.shift(reset.objVnum, VnumKind::Object);
        // Ground resets aim at a room and container resets at an object, though both use
        // targetVnum.
        shifter.shift(reset.targetVnum, VnumKind::Room);
        shifter.shift(reset.anchorMobVnum, VnumKind::Mobile);
    }
    for (ContainerReset& reset : model.containerResets) {
        shifter.shift(reset.objVnum, VnumKind::Object);
        shifter.shift(reset.targetVnum, VnumKind::Object);
        shifter.shift(reset.anchorMobVnum, VnumKind::Mobile);
    }
    for (DoorReset& reset : model.doorResets)
        shifter.shift(reset.roomVnum, VnumKind::Room);
    for (RandomExitReset& reset : model.randomExitResets)
        shifter.shift(reset.roomVnum, VnumKind::Room);
}

// Records the reader could not read stay as they are, but stay after the record they
// followed; when they move, their "#vnum" lines are rewritten (their other text is not).
void shiftKept(std::vector<KeptRecord>& kept, VnumKind kind, Shifter& shifter, bool moveKept) {
    for (KeptRecord& record : kept) {
        // afterVnum is shifted even when kept records stay, so a kept record still follows the
        // same record after that record moves.
        shifter.shift(record.afterVnum, kind);
        if (!moveKept)
            continue;
        std::string text;
        std::size_t copied = 0;
        // Copies the text between numbers unchanged and splices in each shifted number, so only
        // the digits of "#vnum" lines change.
        forEachKeptVnumLine(record.text, [&](std::size_t from, std::size_t length, std::int64_t) {
            std::string number = record.text.substr(from, length);
            shifter.shift(number, kind);
            text.append(record.text, copied, from - copied);
            text += number;
            copied = from + length;
        });
        // copied stays 0 when the text has no vnum line, and the text is then left as it was.
        if (copied > 0) {
            text.append(record.text, copied);
            record.text = std::move(text);
        }
    }
}

// Every vnum of the area and every reference to one, in one walk.
void shiftEverything(AreaModel& model, Shifter& shifter, bool moveKept) {
    // Both passes walk in this order, which decides which foreign reference is reported first.
    shiftAreaData(model.areaData, shifter);
    for (Mobile& mobile : model.mobiles) {
        shifter.shift(mobile.vnum, VnumKind::Mobile);
        shifter.shiftSpawnVnum(mobile);
        shifter.shift(mobile.spawnRoom, VnumKind::Room);
    }
    for (Object& object : model.objects) {
        shifter.shift(object.vnum, VnumKind::Object);
        shifter.shiftObjectValues(object);
    }
    shiftRooms(model.rooms, shifter);
    shiftResets(model, shifter);
    for (Shop& shop : model.shops)
        shifter.shift(shop.keeperVnum, VnumKind::Mobile);
    for (Special& special : model.specials)
        shifter.shift(special.mobVnum, VnumKind::Mobile);
    shiftKept(model.keptRooms, VnumKind::Room, shifter, moveKept);
    shiftKept(model.keptMobiles, VnumKind::Mobile, shifter, moveKept);
    shiftKept(model.keptObjects, VnumKind::Object, shifter, moveKept);
}

// Back into vnum-text order, the current record staying the one it was.
template <class Record> void sortKeepingCurrent(std::vector<Record>& records, int& current) {
    // Sorts indexes instead of records, so the current record's old position can be mapped to its
    // new one.
    std::vector<std::size_t> order(records.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        // Compares the vnum texts, not their numbers: "100" sorts before "99". stable_sort keeps
        // equal vnums in their old order.
        return records[a].vnum < records[b].vnum;
    });
    std::vector<Record> sorted;
    sorted.reserve(records.size());
    int newCurrent = current;
    for (std::size_t i = 0; i < order.size(); ++i) {
        // A negative current, meaning none, is kept as it was. Example: vnums "20" and "10" with
        // current 0 give order 1, 0, so current becomes 1.
        if (current >= 0 && order[i] == static_cast<std::size_t>(current))
            newCurrent = static_cast<int>(i);
        sorted.push_back(std::move(records[order[i]]));
    }
    records = std::move(sorted);
    current = newCurrent;
}

const char* kindWord(VnumKind kind) {
    switch (kind) {
    case VnumKind::Room:
        return "room";
    case VnumKind::Mobile:
        return "mobile";
    case VnumKind::Object:
        return "object";
    }
    return "record";
}

} // namespace

std::int64_t shiftAmountFromText(std::string_view text) {
    // Whatever leadingInt reads from the text becomes the amount; shiftVnums treats 0 as nothing
    // to do.
    return leadingInt(text);
}

std::optional<std::int64_t> keptVnumLine(std::string_view line) {
    // Needs a '#' followed by at least one character: "#8101" gives 8101, while "#", "#0" and
    // non-numeric text give nothing.
    if (line.size() < 2 || line[0] != '#')
        return std::nullopt;
    std::optional<std::int64_t> vnum = wholeNumber(line.substr(1), 18);
    if (!vnum || *vnum <= 0)
        return std::nullopt;
    return vnum;
}

VnumShiftOutcome planVnumShift(const AreaModel& model, std::int64_t amount, VnumMoves& moves,
                               const VnumShiftOptions& options) {
    const bool kept = options.moveKeptRecords;
    // Rooms, then mobiles, then objects. The first refusal returns at once and leaves the later
    // maps unfilled, so moves is only complete when nothing is refused.
    if (auto refusal = planMoves(recordVnums(model.rooms, model.keptRooms, kept), VnumKind::Room,
                                 amount, moves.rooms))
        return *refusal;
    if (auto refusal = planMoves(recordVnums(model.mobiles, model.keptMobiles, kept),
                                 VnumKind::Mobile, amount, moves.mobiles))
        return *refusal;
    if (auto refusal = planMoves(recordVnums(model.objects, model.keptObjects, kept),
                                 VnumKind::Object, amount, moves.objects))
        return *refusal;
    return {.amount = amount};
}

VnumShiftOutcome shiftVnums(AreaModel& model, std::int64_t amount,
                            const VnumShiftOptions& options) {
    VnumShiftOutcome done{.amount = amount};
    // A zero shift returns at once, with the same outcome as a completed shift.
    if (amount == 0)
        return done;
    VnumMoves moves;
    if (VnumShiftOutcome planned = planVnumShift(model, amount, moves, options);
        planned.status != VnumShiftStatus::Shifted)
        return planned;

    Shifter shifter(std::move(moves));
    shiftEverything(model, shifter, options.moveKeptRecords);
    // A foreign reference stops the shift after the checking pass, which changed nothing, so the
    // model is untouched; the amount is set here because the captured outcome lacks it.
    if (std::optional<VnumShiftOutcome> capture = shifter.capture()) {
        capture->amount = amount;
        return *capture;
    }
    shifter.startWriting();
    // This second walk is the one that writes, now that the checks have passed.
    shiftEverything(model, shifter, options.moveKeptRecords);

    // Shifted records may now be out of vnum order; sorting also carries each current index along.
    sortKeepingCurrent(model.rooms, model.currentRoom);
    sortKeepingCurrent(model.mobiles, model.currentMobile);
    sortKeepingCurrent(model.objects, model.currentObject);
    return done;
}

std::string vnumShiftRefusal(const VnumShiftOutcome& result) {
    // Example: amount -100 on room 50 reads "Shifting by -100 would give room 50 the vnum -50, and
    // vnums cannot be negative or 0. Nothing was shifted."
    const std::string by = "Shifting by " + std::to_string(result.amount) + " would give " +
                           kindWord(result.kind) + " " + std::to_string(result.oldVnum) +
                           " the vnum " + std::to_string(result.newVnum);
    const std::string nothing = ". Nothing was shifted.";
    switch (result.status) {
    case VnumShiftStatus::Shifted:
        return {};
    case VnumShiftStatus::Negative:
        return by + ", and vnums cannot be negative or 0" + nothing;
    case VnumShiftStatus::TooLarge:
        return by + ", beyond the largest vnum " + std::to_string(kLargestVnum) + nothing;
    case VnumShiftStatus::ForeignReference:
        return by + ", which the area's references name as a " + kindWord(result.kind) +
               " of another area" + nothing;
    case VnumShiftStatus::SharedVnum:
        // When otherVnum is a global object, the message says it keeps its vnum; otherwise both
        // records would have shared it.
        return by + ", which " + kindWord(result.kind) + " " + std::to_string(result.otherVnum) +
               (result.kind == VnumKind::Object && isGlobalObject(result.otherVnum)
                    ? " keeps (objects " + std::to_string(kFirstGlobalObject) + " to " +
                          std::to_string(kLastGlobalObject) + " are never shifted)"
                    : " would have as well") +
               nothing;
    }
    return {};
}

} // namespace area
