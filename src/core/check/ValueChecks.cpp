// Values: fields the game reads as numbers, the bounds of its tables, ACT_IS_NPC.

#include "core/check/CheckContext.h"
#include "core/editing/ObjectValueLayout.h"
#include "core/model/FlagCodec.h"
#include "core/model/TextNumber.h"
#include "core/model/Vocabulary.h"

#include <array>
#include <unordered_map>

namespace area::check {

namespace {

// The alignment range is symmetric: -1000 to 1000 inclusive.
constexpr long long kMaxAlignment = 1000;
// Shop hours run from 0 to 23.
constexpr long long kLastHour = 23;

// The highest valid index of a table, so a table of 3 entries allows 0 to 2.
long long lastOf(std::span<const EnumEntry> table) {
    return static_cast<long long>(table.size()) - 1;
}

// A flag set as the game reads it: decimal numbers joined by '|'.
bool isFlagText(std::string_view text) {
    // Splits the text at each '|', and every piece must pass isNumber: "1|4" gives "1" and "4".
    // Pieces left empty by "||" or a trailing bar are tested too.
    for (std::size_t start = 0;;) {
        std::size_t bar = text.find('|', start);
        std::string_view piece =
            text.substr(start, bar == std::string_view::npos ? bar : bar - start);
        if (!isNumber(piece))
            return false;
        if (bar == std::string_view::npos)
            return true;
        start = bar + 1;
    }
}

// Empty text is never reported, and text in other games' formats is not checked at all.
void checkFlags(Context& context, const Place& place, std::string_view what,
                std::string_view text) {
    // Other games write letter flags and words here; only this game's loader must read them.
    if (context.ownFormat && !text.empty() && !isFlagText(text))
        place.add(context, rules::kValueNotNumber,
                  std::string(what) + " \"" + std::string(text) + "\" is no flag set of numbers");
}

// What the game reads in an object value: a number, or where the object's value dialog
// edits bits, a flag set ("1|4"), with a room after a '-' for fountains and markings.
enum class ValueForm { Number, Flags, FlagsAndRoom };
using ValueForms = std::array<ValueForm, 4>;

ValueForms valueFormsOf(int itemType) {
    // Value-initialized, so all four slots start as Number. take changes a slot only where a
    // layout edits bits there, so a later layout can never turn a flag slot back into Number.
    ValueForms forms{};
    auto take = [&forms](const ValueLayout& layout) {
        for (std::size_t v = 0; v < forms.size(); ++v) {
            if (layout.valueSlots[v].kind == SlotKind::Bits)
                forms[v] = ValueForm::Flags;
            else if (layout.valueSlots[v].kind == SlotKind::BitsAndRoom)
                forms[v] = ValueForm::FlagsAndRoom;
        }
    };
    const ValueLayout layout = valueLayoutFor(itemType, false);
    take(layout);
    // Armor's values are edited by one of two dialogs, as the item is a shield or an archery
    // item; the check cannot tell which, so either's flags are flags.
    if (layout.rule == ValueRule::ArmorChoice) {
        take(armorFollowOnLayout(ArmorFollowOn::ShieldCharges));
        take(armorFollowOnLayout(ArmorFollowOn::ArcheryMods));
    }
    return forms;
}

void checkValue(Context& context, const Place& place, std::string_view what, std::string_view text,
                ValueForm form) {
    switch (form) {
    case ValueForm::Number:
        // A plain value gets the widest range in both directions.
        checkNumber(context, place, what, text, -kNoUpperBound, kNoUpperBound);
        return;
    case ValueForm::Flags:
        checkFlags(context, place, what, text);
        return;
    case ValueForm::FlagsAndRoom: {
        // The flags come before the first '-' and the room after it: "1|4-3001" gives flags "1|4"
        // and room "3001". With no dash, substr(0, npos) takes the whole text as flags.
        const std::size_t dash = text.find('-');
        checkFlags(context, place, what, text.substr(0, dash));
        if (dash != std::string_view::npos)
            checkNumber(context, place, std::string(what) + " room", text.substr(dash + 1),
                        -kNoUpperBound, kNoUpperBound);
        return;
    }
    }
}

void checkMobiles(Context& context) {
    const auto& mobiles = context.model.mobiles;
    for (std::size_t i = 0; i < mobiles.size(); ++i) {
        const Mobile& mob = mobiles[i];
        const Place place{RecordKind::Mobile, mob.vnum, i, context.mobileLine(i)};
        checkFlags(context, place, "act flags", mob.actFlags);
        checkFlags(context, place, "affect flags", mob.affectFlags);
        checkNumber(context, place, "alignment", mob.alignment, -kMaxAlignment, kMaxAlignment,
                    FixField::MobileAlignment);
        checkNumber(context, place, "level", mob.level, 0, kNoUpperBound);
        checkNumber(context, place, "sex", mob.sex, 0, lastOf(sexes()), FixField::MobileSex);
        checkNumber(context, place, "race", std::to_string(mob.race), 0, lastOf(races()),
                    FixField::MobileRace);
        checkNumber(context, place, "class", std::to_string(mob.class_), 0, lastOf(classes()),
                    FixField::MobileClass);
        // Tests bit 0 of the decoded act bits. When it is missing, the finding carries a fix that
        // sets it.
        if (!hasBit(mob.actBits, 0))
            place
                .add(context, rules::kMobileNotNpc,
                     "mobile " + mob.vnum + " lacks ACT_IS_NPC in its act flags")
                .fix = FixKind::SetNpcFlag;
    }
}

void checkRooms(Context& context) {
    const auto& rooms = context.model.rooms;
    // The upper bounds come from the editor's sector and door-state tables, and are worked out
    // once for all rooms.
    const long long lastSector = lastOf(roomEditorSectors());
    const long long lastLockState = lastOf(doorStates());
    // Made once: the fields of every exit are checked.
    std::array<std::string, kDirectionCount> lockNames, keyNames;
    for (int d = 0; d < kDirectionCount; ++d) {
        const std::string exit = std::string("exit ") + kDirectionWords[d];
        lockNames[static_cast<std::size_t>(d)] = exit + " lock state";
        keyNames[static_cast<std::size_t>(d)] = exit + " key";
    }
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        const Room& room = rooms[i];
        const Place place{RecordKind::Room, room.vnum, i, context.roomLine(i)};
        checkFlags(context, place, "room flags", room.roomFlags);
        checkNumber(context, place, "sector", room.sector, 0, lastSector, FixField::RoomSector);
        for (int d = 0; d < kDirectionCount; ++d) {
            const Exit& exit = room.exits[static_cast<std::size_t>(d)];
            if (!exit.inUse())
                continue;
            const Place at{RecordKind::Room, room.vnum, i, context.roomLine(i, d), d};
            const auto direction = static_cast<std::size_t>(d);
            checkNumber(context, at, lockNames[direction], exit.lockState, 0, lastLockState,
                        FixField::ExitLockState);
            // A key vnum may go as low as -1.
            checkNumber(context, at, keyNames[direction], exit.keyVnum, -1, kNoUpperBound);
        }
    }
}

void checkObjects(Context& context) {
    const auto& objects = context.model.objects;
    static constexpr std::array<const char*, 4> kValueNames = {"value 0", "value 1", "value 2",
                                                               "value 3"};
    // Worked out once per item type: an area holds many objects of few types.
    std::unordered_map<int, ValueForms> formsByType;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Object& object = objects[i];
        const Place place{RecordKind::Object, object.vnum, i, context.objectLine(i)};
        // Reported only in this game's own format, and only when the text is neither a known word
        // nor a number. The isNumber test is needed because a numeric "0" also gives 0 from
        // gameItemType.
        if (context.ownFormat && !object.itemType.empty() && gameItemType(object.itemType) == 0 &&
            !isNumber(object.itemType))
            place.add(context, rules::kValueNotNumber,
                      "item type \"" + object.itemType + "\" is no number");
        checkFlags(context, place, "extra flags", object.extraFlags);
        checkFlags(context, place, "wear flags", object.wearFlags);
        // Unknown words give 0, and type 0 gets its value forms looked up and cached like any
        // other type.
        const int type = gameItemType(object.itemType);
        auto forms = formsByType.find(type);
        // emplace returns the new entry, so the values below use the cached forms whether or not
        // they were just made.
        if (forms == formsByType.end())
            forms = formsByType.emplace(type, valueFormsOf(type)).first;
        for (std::size_t v = 0; v < object.values.size(); ++v)
            checkValue(context, place, kValueNames[v], object.values[v], forms->second[v]);
        checkNumber(context, place, "weight", object.weight, -kNoUpperBound, kNoUpperBound);
        checkNumber(context, place, "worth", object.worth, -kNoUpperBound, kNoUpperBound);
        for (const Apply& apply : object.applies) {
            // An apply location must be 0 or more; a modifier may be any number in the wide range.
            checkNumber(context, place, "apply location", apply.location, 0, kNoUpperBound);
            checkNumber(context, place, "apply modifier", apply.modifier, -kNoUpperBound,
                        kNoUpperBound);
        }
    }
}

void checkShops(Context& context) {
    const auto& shops = context.model.shops;
    for (std::size_t i = 0; i < shops.size(); ++i) {
        const Shop& shop = shops[i];
        // A shop is named by its keeper's vnum, and its line comes from the index by position.
        const Place place{RecordKind::Shop, shop.keeperVnum, i, context.lines.shop(i)};
        for (const std::string& type : shop.buyTypes)
            checkNumber(context, place, "traded item type", type, 0, kNoUpperBound);
        checkNumber(context, place, "buying profit", shop.profitBuy, 0, kNoUpperBound,
                    FixField::ShopProfitBuy);
        checkNumber(context, place, "selling profit", shop.profitSell, 0, kNoUpperBound,
                    FixField::ShopProfitSell);
        checkNumber(context, place, "opening hour", shop.openHour, 0, kLastHour,
                    FixField::ShopOpenHour);
        checkNumber(context, place, "closing hour", shop.closeHour, 0, kLastHour,
                    FixField::ShopCloseHour);
    }
}

} // namespace

// Numeric text is read through leadingInt. Any other text is matched against the word table,
// ignoring ASCII case, so "Drink_Con" gives 17. Anything that does not match gives 0.
int gameItemType(std::string_view text) {
    if (isNumber(text))
        return leadingInt(text);
    // The words related games write, with this game's numbers for the same types.
    static constexpr std::pair<std::string_view, int> kWords[] = {
        {"light", 1},      {"scroll", 2},      {"wand", 3},        {"staff", 4},
        {"weapon", 5},     {"treasure", 8},    {"armor", 9},       {"potion", 10},
        {"furniture", 12}, {"trash", 13},      {"container", 15},  {"drink", 17},
        {"drink_con", 17}, {"key", 18},        {"food", 19},       {"money", 20},
        {"boat", 22},      {"npc_corpse", 23}, {"corpse_npc", 23}, {"pc_corpse", 24},
        {"corpse_pc", 24}, {"fountain", 25},   {"pill", 26},       {"portal", 28},
    };
    for (const auto& [word, type] : kWords) {
        // Lengths must be equal, so a word matches whole and never as a prefix: "drinks" does not
        // match "drink".
        if (word.size() != text.size())
            continue;
        bool same = true;
        for (std::size_t c = 0; c < word.size() && same; ++c) {
            char letter = text[c];
            if (letter >= 'A' && letter <= 'Z')
                letter = static_cast<char>(letter - 'A' + 'a');
            same = letter == word[c];
        }
        if (same)
            return type;
    }
    return 0;
}

// The order of these calls sets the order of findings: mobiles, then rooms, objects and shops.
void checkValues(Context& context) {
    checkMobiles(context);
    checkRooms(context);
    checkObjects(context);
    checkShops(context);
}

} // namespace area::check
