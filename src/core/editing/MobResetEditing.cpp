/*
 * Edits an area's mob reset entries and, nested in each, its equipment entries, both addressed by
 * their positions in model.mobResets and in each entry's equipment vector. Every function checks
 * its indexes first and answers NoEntry (or an empty view or list) rather than touching the model.
 * Stores compare each form field with the stored text and parse only the fields that differ, so a
 * form stored unchanged leaves the text as read. Adding or removing equipment shifts the `after`
 * positions of the entry's unread line groups so those groups keep their place among the objects.
 */
#include "core/editing/MobResetEditing.h"

#include "core/editing/EditText.h"
#include "core/model/TextNumber.h"

namespace area {

namespace {

// The limit value that marks an equipment reset reboot only; storeEquipReset writes it as "2".
constexpr int kRebootOnlyLoadMode = 2;

// Negatives are rejected before the cast, so -1 cannot wrap to a huge size_t and pass the size
// check.
template <class T> bool validIndex(const std::vector<T>& records, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < records.size();
}

MobReset* mobResetAt(AreaModel& model, int index) {
    return validIndex(model.mobResets, index) ? &model.mobResets[static_cast<std::size_t>(index)]
                                              : nullptr;
}

// The reset index is checked before its equipment vector is read; either index out of range gives
// null.
const EquipReset* equipAt(const AreaModel& model, int mobReset, int equip) {
    if (!validIndex(model.mobResets, mobReset))
        return nullptr;
    const auto& list = model.mobResets[static_cast<std::size_t>(mobReset)].equipment;
    return validIndex(list, equip) ? &list[static_cast<std::size_t>(equip)] : nullptr;
}

bool isRebootOnly(const EquipReset& equip) {
    return leadingInt(equip.limit) == kRebootOnlyLoadMode;
}

} // namespace

// One line per reset in model order, so line i describes mobResets[i]; the lookup is built once
// for all of them.
std::vector<std::string> mobResetListTexts(const AreaModel& model) {
    VnumLookup mobiles(model.mobiles);
    std::vector<std::string> out;
    out.reserve(model.mobResets.size());
    for (const MobReset& reset : model.mobResets)
        out.push_back(describedVnum(
            reset.mobVnum, mobiles, model.mobiles,
            [](const Mobile& m) -> const std::string& { return m.shortDescription; }));
    return out;
}

// Built from the stored texts, so handing this form back to storeMobReset unchanged compares equal
// in every field and changes nothing.
MobResetView showMobReset(const AreaModel& model, int index) {
    MobResetView view;
    if (!validIndex(model.mobResets, index))
        return view;
    const MobReset& reset = model.mobResets[static_cast<std::size_t>(index)];
    view.form = {reset.roomVnum, reset.limit, reset.comment};
    view.mobileDescription = mobileDescriptionLabel(model, reset.mobVnum);
    view.roomName = roomNameLabel(model, reset.roomVnum);
    return view;
}

// Blank input is NothingChosen before any parsing; the new entry goes at the end, so with three
// entries it gets index 3.
ResetAddOutcome addMobReset(AreaModel& model, std::string_view mobVnum) {
    if (trimmedBlanks(mobVnum).empty())
        return {ResetAddStatus::NothingChosen, -1};
    auto vnum = detail::typedVnum(mobVnum);
    if (!vnum)
        return {ResetAddStatus::NotAVnum, -1};
    MobReset reset;
    reset.mobVnum = *vnum;
    model.mobResets.push_back(std::move(reset));
    return {ResetAddStatus::Added, static_cast<int>(model.mobResets.size()) - 1};
}

// Nothing is written until every check passes, so a refusal leaves the entry exactly as it was.
ResetStoreOutcome storeMobReset(AreaModel& model, int index, const MobResetForm& form) {
    MobReset* reset = mobResetAt(model, index);
    if (!reset)
        return {ResetStoreStatus::NoEntry, ResetField::None, false};
    std::string room = reset->roomVnum;
    if (form.room != reset->roomVnum) {
        auto typed = detail::typedOptionalVnum(form.room);
        if (!typed)
            return {ResetStoreStatus::Invalid, ResetField::Room, false};
        room = *typed;
    }
    std::string limit = reset->limit;
    if (form.limit != reset->limit) {
        auto typed = detail::typedWholeNumber(form.limit);
        // A blank limit is allowed only when the room ends up empty: room "" and limit "" store
        // both empty, while room "3001" with limit "" is refused here or by the check below.
        if (!typed && !(trimmedBlanks(form.limit).empty() && room.empty()))
            return {ResetStoreStatus::Invalid, ResetField::Limit, false};
        limit = typed.value_or(std::string());
    }
    // Also catches a newly typed room beside a limit that was already empty and so was never
    // parsed.
    if (!room.empty() && limit.empty())
        return {ResetStoreStatus::Invalid, ResetField::Limit, false};
    std::string comment =
        form.comment == reset->comment ? reset->comment : detail::commentText(form.comment);
    // Compared before the moves below, which would leave the new values on both sides.
    bool changed = room != reset->roomVnum || limit != reset->limit || comment != reset->comment;
    reset->roomVnum = std::move(room);
    reset->limit = std::move(limit);
    reset->comment = std::move(comment);
    return {ResetStoreStatus::Stored, ResetField::None, changed};
}

// The entry's equipment vector goes with it; the selection is cleared whichever entry was
// selected.
ResetRemoveStatus removeMobReset(AreaModel& model, int index) {
    if (!validIndex(model.mobResets, index))
        return ResetRemoveStatus::NoEntry;
    model.mobResets.erase(model.mobResets.begin() + index);
    model.currentMobReset = -1;
    return ResetRemoveStatus::Removed;
}

std::vector<std::string> equipResetListTexts(const AreaModel& model, int mobReset) {
    std::vector<std::string> out;
    if (!validIndex(model.mobResets, mobReset))
        return out;
    VnumLookup objects(model.objects);
    for (const EquipReset& equip : model.mobResets[static_cast<std::size_t>(mobReset)].equipment)
        out.push_back(describedVnum(
            equip.objVnum, objects, model.objects,
            [](const Object& o) -> const std::string& { return o.shortDescription; }));
    return out;
}

// A bad index gives a default view, whose wear position of -1 keeps the stored text if stored
// back.
EquipResetView showEquipReset(const AreaModel& model, int mobReset, int equip) {
    EquipResetView view;
    const EquipReset* entry = equipAt(model, mobReset, equip);
    if (!entry)
        return view;
    view.form.wearPosition = wearPositionOf(entry->wearLocation);
    view.form.rebootOnly = isRebootOnly(*entry);
    view.wearText = entry->wearLocation;
    view.objectDescription = objectDescriptionLabel(model, entry->objVnum);
    return view;
}

// Checked in this order: missing entry, then nothing chosen, then a typed text that is no vnum.
ResetAddOutcome addEquipReset(AreaModel& model, int mobReset, std::string_view objVnum) {
    MobReset* reset = mobResetAt(model, mobReset);
    if (!reset)
        return {ResetAddStatus::NoEntry, -1};
    if (trimmedBlanks(objVnum).empty())
        return {ResetAddStatus::NothingChosen, -1};
    auto vnum = detail::typedVnum(objVnum);
    if (!vnum)
        return {ResetAddStatus::NotAVnum, -1};
    // Written as "G 0 vnum 0", which reads back as exactly this record.
    EquipReset equip;
    equip.objVnum = *vnum;
    equip.limit = "0";
    equip.wearLocation = "-1";
    equip.given = true;
    // Lines kept after the last object stay last, after the new one.
    for (UnreadLines& lines : reset->unread)
        if (lines.after >= reset->equipment.size())
            ++lines.after;
    // The shift above ran while size() was still the old count: with two objects, a group at after
    // 2 becomes 3, and the new object takes index 2.
    reset->equipment.push_back(std::move(equip));
    return {ResetAddStatus::Added, static_cast<int>(reset->equipment.size()) - 1};
}

ResetStoreOutcome storeEquipReset(AreaModel& model, int mobReset, int equip,
                                  const EquipResetForm& form) {
    if (!equipAt(model, mobReset, equip))
        return {ResetStoreStatus::NoEntry, ResetField::None, false};
    EquipReset& entry = model.mobResets[static_cast<std::size_t>(mobReset)]
                            .equipment[static_cast<std::size_t>(equip)];
    // The copy lets the result report a change by comparing the whole record, not single fields.
    const EquipReset before = entry;
    const int shownPosition = wearPositionOf(entry.wearLocation);
    const int positions = static_cast<int>(kWearPositionNames.size());
    // Only an in-range position different from the shown one rewrites the location: position 0
    // stores "-1" and marks the object given, position 5 stores "4" and marks it worn.
    if (form.wearPosition >= 0 && form.wearPosition < positions &&
        form.wearPosition != shownPosition) {
        entry.wearLocation = std::to_string(form.wearPosition - 1);
        entry.given = form.wearPosition == 0;
    }
    // Ticking replaces any other limit text with "2"; unticking writes "0" only when the limit
    // read as reboot only.
    if (form.rebootOnly != isRebootOnly(entry))
        entry.limit = form.rebootOnly ? "2" : "0";
    return {ResetStoreStatus::Stored, ResetField::None, !(entry == before)};
}

ResetRemoveStatus removeEquipReset(AreaModel& model, int mobReset, int equip) {
    if (!equipAt(model, mobReset, equip))
        return ResetRemoveStatus::NoEntry;
    MobReset& reset = model.mobResets[static_cast<std::size_t>(mobReset)];
    // With object 1 erased, a group at after 2 drops to 1 while one at after 1 keeps its place.
    reset.equipment.erase(reset.equipment.begin() + equip);
    // Kept lines stay beside the objects they followed.
    for (UnreadLines& lines : reset.unread)
        if (lines.after > static_cast<std::size_t>(equip))
            --lines.after;
    return ResetRemoveStatus::Removed;
}

} // namespace area
