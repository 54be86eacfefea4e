// Vnums of rooms, mobiles and objects; shops and specials.

#include "core/check/CheckContext.h"
#include "core/model/SpecialProcedures.h"

namespace area::check {

namespace {

std::string rangeText(const VnumRange& range) {
    return std::to_string(range.low) + "-" + std::to_string(range.high);
}

template <class Record, class LineOf>
void checkVnums(Context& context, const std::vector<Record>& records, const VnumIndex& index,
                RecordKind kind, std::string_view noun, LineOf lineOf) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string& vnum = records[i].vnum;
        auto number = vnumNumber(vnum);
        auto line = [&] { return lineOf(i); };
        if (!number || *number <= 0) {
            context.add(rules::kVnumNotNumber, kind, vnum, i, line(),
                        std::string(noun) + " vnum " + shownVnum(vnum) +
                            " is not a positive number");
            continue;
        }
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

} // namespace

void checkRecords(Context& context) {
    const AreaModel& model = context.model;
    if (model.rooms.empty())
        context.add(rules::kNoRooms, RecordKind::Area, {}, kNoPosition, 0,
                    "the area has no rooms: the game cannot load it");
    checkVnums(context, model.rooms, context.rooms, RecordKind::Room, "room",
               [&](std::size_t i) { return context.roomLine(i); });
    checkVnums(context, model.mobiles, context.mobiles, RecordKind::Mobile, "mobile",
               [&](std::size_t i) { return context.mobileLine(i); });
    checkVnums(context, model.objects, context.objects, RecordKind::Object, "object",
               [&](std::size_t i) { return context.objectLine(i); });
}

void checkShopsAndSpecials(Context& context) {
    const AreaModel& model = context.model;
    std::unordered_map<long long, std::size_t> shopOf;
    for (std::size_t i = 0; i < model.shops.size(); ++i) {
        const std::string& keeper = model.shops[i].keeperVnum;
        std::size_t line = context.lines.shop(i);
        if (!context.mobiles.has(keeper) && !context.heldElsewhere(keeper, RecordKind::Mobile)) {
            context.add(rules::kShopMissingMobile, RecordKind::Shop, keeper, i, line,
                        "shop of mobile " + shownVnum(keeper) + context.lacking());
        }
        if (auto number = vnumNumber(keeper); number && !shopOf.emplace(*number, i).second)
            context.add(rules::kShopDuplicate, RecordKind::Shop, keeper, i, line,
                        "a second shop for mobile " + keeper);
    }
    std::unordered_map<long long, std::size_t> specialOf;
    for (std::size_t i = 0; i < model.specials.size(); ++i) {
        const Special& special = model.specials[i];
        std::size_t line = context.lines.special(i);
        if (!context.mobiles.has(special.mobVnum) &&
            !context.heldElsewhere(special.mobVnum, RecordKind::Mobile))
            context.add(rules::kSpecialMissingMobile, RecordKind::Special, special.mobVnum, i, line,
                        "special of mobile " + shownVnum(special.mobVnum) + context.lacking());
        if (auto number = vnumNumber(special.mobVnum);
            number && !specialOf.emplace(*number, i).second)
            context.add(rules::kSpecialDuplicate, RecordKind::Special, special.mobVnum, i, line,
                        "a second special for mobile " + special.mobVnum);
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
