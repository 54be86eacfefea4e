/*
 * Edits the two object-reset lists: ground entries (O lines) and container entries (P lines). Both
 * use the GroundObjectReset record, and entriesOf picks the vector by kind, so every function
 * below works the same way on either list. Each index is checked with validIndex first; a bad
 * index gives NoEntry or an empty view and changes nothing. Storing compares each typed field with
 * the stored text before parsing, so a form stored unchanged leaves the record as it was and
 * reports changed as false. Removing clears that list's current-selection index.
 */
#include "core/editing/ObjectResetEditing.h"

#include "core/editing/EditText.h"

namespace area {

namespace {

// Ground maps to groundObjectResets and every other kind to containerResets; the const overload
// below keeps the same mapping for read-only callers.
std::vector<GroundObjectReset>& entriesOf(AreaModel& model, ObjectResetKind kind) {
    return kind == ObjectResetKind::Ground ? model.groundObjectResets : model.containerResets;
}

const std::vector<GroundObjectReset>& entriesOf(const AreaModel& model, ObjectResetKind kind) {
    return kind == ObjectResetKind::Ground ? model.groundObjectResets : model.containerResets;
}

// The negative test comes first, so -1 (nothing selected) is rejected before the cast to size_t
// could turn it into a huge index.
bool validIndex(const std::vector<GroundObjectReset>& entries, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < entries.size();
}

// A typed optional vnum field, kept as stored when unchanged.
bool takeVnumField(std::string& out, const std::string& stored, const std::string& typed) {
    // An exact match skips parsing, so a stored value that typedOptionalVnum would reject or
    // rewrite still survives a form stored unchanged.
    if (typed == stored) {
        out = stored;
        return true;
    }
    // On failure `out` is left as it was and the caller names the refused field.
    auto vnum = detail::typedOptionalVnum(typed);
    if (!vnum)
        return false;
    out = *vnum;
    return true;
}

} // namespace

ModelPart objectResetPart(ObjectResetKind kind) {
    return kind == ObjectResetKind::Ground ? ModelPart::GroundObjectResets
                                           : ModelPart::ContainerResets;
}

std::vector<std::string> objectResetListTexts(const AreaModel& model, ObjectResetKind kind) {
    // One lookup is built from model.objects and serves every entry, rather than searching the
    // objects once per line.
    VnumLookup objects(model.objects);
    std::vector<std::string> out;
    out.reserve(entriesOf(model, kind).size());
    for (const GroundObjectReset& reset : entriesOf(model, kind))
        out.push_back(describedVnum(
            reset.objVnum, objects, model.objects,
            [](const Object& o) -> const std::string& { return o.shortDescription; }));
    return out;
}

ObjectResetView showObjectReset(const AreaModel& model, ObjectResetKind kind, int index) {
    ObjectResetView view;
    const auto& entries = entriesOf(model, kind);
    if (!validIndex(entries, index))
        return view;
    const GroundObjectReset& reset = entries[static_cast<std::size_t>(index)];
    view.form = {reset.targetVnum, reset.anchorMobVnum, reset.comment};
    view.objectDescription = objectDescriptionLabel(model, reset.objVnum);
    // The target vnum means a room for ground entries and an object (the container) for container
    // entries, so it is labelled through a different lookup.
    view.placeName = kind == ObjectResetKind::Ground
                         ? roomNameLabel(model, reset.targetVnum)
                         : objectDescriptionLabel(model, reset.targetVnum);
    view.levelMobDescription = mobileDescriptionLabel(model, reset.anchorMobVnum);
    return view;
}

ResetAddOutcome addObjectReset(AreaModel& model, ObjectResetKind kind, std::string_view objVnum) {
    // Blank input and bad input are told apart: "  " gives NothingChosen, "abc" gives NotAVnum;
    // neither adds an entry.
    if (trimmedBlanks(objVnum).empty())
        return {ResetAddStatus::NothingChosen, -1};
    auto vnum = detail::typedVnum(objVnum);
    if (!vnum)
        return {ResetAddStatus::NotAVnum, -1};
    auto& entries = entriesOf(model, kind);
    GroundObjectReset reset;
    reset.objVnum = *vnum;
    reset.afterMobs = true; // no level mob yet: after every mobile, not before the first
    entries.push_back(std::move(reset));
    // The entry is appended, so its index is the old size: with two entries already present it
    // returns 2.
    return {ResetAddStatus::Added, static_cast<int>(entries.size()) - 1};
}

ResetStoreOutcome storeObjectReset(AreaModel& model, ObjectResetKind kind, int index,
                                   const ObjectResetForm& form) {
    auto& entries = entriesOf(model, kind);
    if (!validIndex(entries, index))
        return {ResetStoreStatus::NoEntry, ResetField::None, false};
    GroundObjectReset& reset = entries[static_cast<std::size_t>(index)];
    std::string place;
    // The place is checked before the level mob, so when both are bad only the place field is
    // named; no Invalid return touches the record.
    if (!takeVnumField(place, reset.targetVnum, form.place))
        return {ResetStoreStatus::Invalid,
                kind == ObjectResetKind::Ground ? ResetField::Room : ResetField::Container, false};
    std::string levelMob;
    if (!takeVnumField(levelMob, reset.anchorMobVnum, form.levelMob))
        return {ResetStoreStatus::Invalid, ResetField::LevelMob, false};
    std::string comment =
        form.comment == reset.comment ? reset.comment : detail::commentText(form.comment);
    // changed is worked out before the fields are overwritten, because afterwards the old texts
    // are gone.
    bool changed =
        place != reset.targetVnum || levelMob != reset.anchorMobVnum || comment != reset.comment;
    // Clearing a level mob that was set puts the entry back after every mobile; setting or keeping
    // one leaves afterMobs as it was.
    if (levelMob.empty() && !reset.anchorMobVnum.empty())
        reset.afterMobs = true;
    reset.targetVnum = std::move(place);
    reset.anchorMobVnum = std::move(levelMob);
    reset.comment = std::move(comment);
    return {ResetStoreStatus::Stored, ResetField::None, changed};
}

ResetRemoveStatus removeObjectReset(AreaModel& model, ObjectResetKind kind, int index) {
    auto& entries = entriesOf(model, kind);
    if (!validIndex(entries, index))
        return ResetRemoveStatus::NoEntry;
    // Later entries shift down by one, so the selection is cleared rather than kept pointing at a
    // different entry.
    entries.erase(entries.begin() + index);
    (kind == ObjectResetKind::Ground ? model.currentGroundObjectReset
                                     : model.currentContainerReset) = -1;
    return ResetRemoveStatus::Removed;
}

} // namespace area
