// Vnums of rooms, mobiles and objects; shops and specials.

#include "core/check/CheckContext.h"
#include "core/model/SpecialProcedures.h"

namespace area::check {

namespace {

// For example, low 3000 and high 3099 give "3000-3099".
std::string rangeText(const VnumRange& range) {
    return std::to_string(range.low) + "-" + std::to_string(range.high);
}

template <class Record, class LineOf>
void checkVnums(Context& context, const std::vector<Record>& records, const VnumIndex& index,
                RecordKind kind, std::string_view noun, LineOf lineOf) {
    // Each record gets at most one vnum finding, tested in order: not a positive number, then
    // duplicate, then out of range.
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string& vnum = records[i].vnum;
        auto number = vnumNumber(vnum);
        // The line is looked up only when a finding is made.
        auto line = [&] { return lineOf(i); };
        if (!number || *number <= 0) {
            context.add(rules::kVnumNotNumber, kind, vnum, i, line(),
                        std::string(noun) + " vnum " + shownVnum(vnum) +
                            " is not a positive number");
            continue;
        }
        // index.first gives the first record holding each number, so for rooms 3001, 3002 and 3001
        // only index 2 is reported as the second.
        if (index.first.at(*number) != i) {
            context.add(rules::kDuplicateVnum, kind, vnum, i, line(),
                        "a second " + std::string(noun) + " with vnum " + vnum);
            continue;
        }
        if (!index.range.contains(*number))
            context.add(rules::kVnumOutOfRange, kind, vnum, i, line(),
                        std::string(noun) + " " + vnum + " lies outside the area's " +
                            std::string(noun) + " vnums " + rangeText(index.range));
    }
}

// A shop's or special's mobile: missing inside the area's range (the fix removes the shop or
// special), another area's outside it.
void needMobile(Context& context, const Place& place, std::string_view vnum, std::string_view what,
                const CheckRule& missing) {
    // A vnum this area does not hold is first looked up in the other areas; if one holds it, there
    // is no finding.
    const Reach reach = context.mobiles.reach(vnum);
    if (reach != Reach::Held && context.heldElsewhere(vnum, RecordKind::Mobile))
        return;
    switch (reach) {
    case Reach::Held:
        return;
    case Reach::OtherArea:
        if (context.otherAreas)
            break; // with the world in view, no area holds it
        place.add(context, rules::kReferenceOtherArea,
                  std::string(what) + " names mobile " + std::string(vnum) + " of another area");
        return;
    // A vnum that no area holds, or one that is not usable as a vnum, falls through to the
    // missing-mobile error.
    case Reach::Missing:
    case Reach::NoVnum:
        break;
    }
    // The fix for a missing mobile removes the whole shop or special.
    place
        .add(context, missing,
             std::string(what) + " of mobile " + shownVnum(vnum) + context.lacking())
        .fix = FixKind::RemoveRecord;
}

// A help file or a file of sections this editor does not edit (the socials of rom24's
// social.are): no record of an area, but something the game reads.
bool holdsOnlyOtherSections(const AreaModel& m) {
    // Rooms are not tested here: the caller asks only when the room list is empty.
    const bool areaRecords = !m.mobiles.empty() || !m.objects.empty() || !m.keptRooms.empty() ||
                             !m.keptMobiles.empty() || !m.keptObjects.empty() ||
                             !m.mobResets.empty() || !m.groundObjectResets.empty() ||
                             !m.containerResets.empty() || !m.doorResets.empty() ||
                             !m.randomExitResets.empty() || !m.shops.empty() || !m.specials.empty();
    // True only when there is no area record at all but there are helps or kept sections.
    return !areaRecords && (!m.helps.empty() || !m.keptSections.empty());
}

} // namespace

void checkRecords(Context& context) {
    const AreaModel& model = context.model;
    // An empty room list gives one finding for the whole file, with no line, and which rule it
    // gets depends on what else the file holds.
    if (model.rooms.empty()) {
        if (holdsOnlyOtherSections(model))
            context.add(
                rules::kNoAreaRecords, RecordKind::Area, {}, kNoPosition, 0,
                model.helps.empty()
                    ? "the file holds no rooms, only sections kept as they stand"
                    : "the file holds helps and no rooms: the game loads it as a help file");
        else
            context.add(rules::kNoRooms, RecordKind::Area, {}, kNoPosition, 0,
                        "the area has no rooms: the game cannot load it");
    }
    // Vnums are still checked with no rooms, since mobiles and objects may exist.
    checkVnums(context, model.rooms, context.rooms, RecordKind::Room, "room",
               [&](std::size_t i) { return context.roomLine(i); });
    checkVnums(context, model.mobiles, context.mobiles, RecordKind::Mobile, "mobile",
               [&](std::size_t i) { return context.mobileLine(i); });
    checkVnums(context, model.objects, context.objects, RecordKind::Object, "object",
               [&](std::size_t i) { return context.objectLine(i); });
}

void checkShopsAndSpecials(Context& context) {
    const AreaModel& model = context.model;
    // Maps a keeper's number to its first shop; emplace fails for a second shop of the same
    // mobile.
    std::unordered_map<long long, std::size_t> shopOf;
    for (std::size_t i = 0; i < model.shops.size(); ++i) {
        const std::string& keeper = model.shops[i].keeperVnum;
        std::size_t line = context.lines.shop(i);
        needMobile(context, {RecordKind::Shop, keeper, i, line}, keeper, "shop",
                   rules::kShopMissingMobile);
        // Keepers that are not numbers skip the duplicate test, since needMobile has already
        // reported them.
        if (auto number = vnumNumber(keeper); number && !shopOf.emplace(*number, i).second)
            context.add(rules::kShopDuplicate, RecordKind::Shop, keeper, i, line,
                        "a second shop for mobile " + keeper);
    }
    std::unordered_map<long long, std::size_t> specialOf;
    for (std::size_t i = 0; i < model.specials.size(); ++i) {
        const Special& special = model.specials[i];
        std::size_t line = context.lines.special(i);
        needMobile(context, {RecordKind::Special, special.mobVnum, i, line}, special.mobVnum,
                   "special", rules::kSpecialMissingMobile);
        if (auto number = vnumNumber(special.mobVnum);
            number && !specialOf.emplace(*number, i).second)
            context.add(rules::kSpecialDuplicate, RecordKind::Special, special.mobVnum, i, line,
                        "a second special for mobile " + special.mobVnum);
        // A negative index means the name is not among the known procedures; an empty name gets
        // its own message.
        if (specialProcedureIndex(special.specName) < 0)
            context.add(rules::kSpecialUnknown, RecordKind::Special, special.mobVnum, i, line,
                        special.specName.empty()
                            ? "special of mobile " + shownVnum(special.mobVnum) +
                                  " names no procedure"
                            : "special " + special.specName + " of mobile " +
                                  shownVnum(special.mobVnum) + " is not one the game knows");
    }
}

} // namespace area::check
