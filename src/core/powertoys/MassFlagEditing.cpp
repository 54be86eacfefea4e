/*
 * Adds or clears one flag bit across a selection of rooms, mobiles or objects, and sets the sector
 * of selected rooms. Each public operation first checks the bit or sector against its table. It
 * then narrows the selection to distinct, in-range indices with massFlagTargets and collects only
 * the records whose state differs from the request; only those records are written. Rooms and
 * mobiles keep a number and a text form of each flag field, and both are rewritten from the new
 * number. Object extra and wear flags keep only text, so their number is parsed from the text each
 * time. The *Changes functions let a caller learn the touched records before the edit runs.
 */
#include "core/powertoys/MassFlagEditing.h"

#include "core/model/FlagCodec.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace area {

namespace {

// Beyond 2^53 a double cannot hold every bit, so adding a bit value may change nothing.
constexpr double kExactLimit = 9007199254740992.0;

// Size of the collection the field lives in; selected indices at or past it are dropped.
std::size_t recordCount(const AreaModel& model, MassFlagField field) {
    switch (field) {
    case MassFlagField::RoomFlags:
        return model.rooms.size();
    case MassFlagField::MobileAct:
    case MassFlagField::MobileAffect:
        return model.mobiles.size();
    case MassFlagField::ObjectExtra:
    case MassFlagField::ObjectWear:
        return model.objects.size();
    }
    return 0;
}

// Where a record keeps its flag field: number and text, or the text alone.
struct FlagField {
    double* number = nullptr; // null: the record keeps the text alone
    std::string* text = nullptr;

    // The text is refreshed from the same value the number gets, so both forms agree after a
    // store.
    void store(double value) const {
        if (number)
            *number = value;
        *text = flagText(value);
    }
};

// Pointers into the record at index; the index must already be in range, since vector indexing
// does no bounds check.
FlagField fieldOf(AreaModel& model, MassFlagField field, int index) {
    const auto i = static_cast<std::size_t>(index);
    switch (field) {
    case MassFlagField::RoomFlags:
        return {&model.rooms[i].roomFlagBits, &model.rooms[i].roomFlags};
    case MassFlagField::MobileAct:
        return {&model.mobiles[i].actBits, &model.mobiles[i].actFlags};
    case MassFlagField::MobileAffect:
        return {&model.mobiles[i].affectBits, &model.mobiles[i].affectFlags};
    case MassFlagField::ObjectExtra:
        return {nullptr, &model.objects[i].extraFlags};
    case MassFlagField::ObjectWear:
        return {nullptr, &model.objects[i].wearFlags};
    }
    return {};
}

// The field's current bits; object fields have no stored number, so the text is parsed on every
// call.
double flagValueOf(const AreaModel& model, MassFlagField field, int index) {
    const auto i = static_cast<std::size_t>(index);
    switch (field) {
    case MassFlagField::RoomFlags:
        return model.rooms[i].roomFlagBits;
    case MassFlagField::MobileAct:
        return model.mobiles[i].actBits;
    case MassFlagField::MobileAffect:
        return model.mobiles[i].affectBits;
    case MassFlagField::ObjectExtra:
        return flagTextToNumber(model.objects[i].extraFlags);
    case MassFlagField::ObjectWear:
        return flagTextToNumber(model.objects[i].wearFlags);
    }
    return 0;
}

// A bit is valid when it is a position in the field's drop-down table.
bool validBit(MassFlagField field, int bit) {
    return bit >= 0 && static_cast<std::size_t>(bit) < massFlagTable(field).size();
}

bool validSector(int sector) {
    return sector >= 0 && static_cast<std::size_t>(sector) < massRoomSectors().size();
}

// A value the bit arithmetic cannot work on as it stands (negative, not a number, too large
// to hold every bit) shows as its bits 0 to 31 everywhere; it is taken as just those, so an
// added bit is really set and a removed one really cleared.
double arithmeticBase(double value) {
    // Negative values, values at or above 2^53 and NaN (it fails both comparisons) go through
    // flagText and back, which leaves only what the text shows.
    if (value >= 0 && value < kExactLimit)
        return value;
    return flagTextToNumber(flagText(value));
}

MassFlagOutcome changeMassFlag(AreaModel& model, MassFlagField field, int bit,
                               const std::vector<int>& records, bool add) {
    MassFlagOutcome outcome;
    if (!validBit(field, bit)) {
        outcome.status = MassFlagStatus::NoFlagChosen;
        return outcome;
    }
    // This check comes after the bit check, so a bad bit together with an empty selection reports
    // NoFlagChosen.
    if (massFlagTargets(model, field, records).empty()) {
        outcome.status = MassFlagStatus::NoRecordChosen;
        return outcome;
    }
    // The list is computed from the unmodified values before any write, so the arithmetic below
    // runs only on records tested to lack the bit (when adding) or to hold it (when removing).
    outcome.changed = massFlagChanges(model, field, bit, add, records);
    for (int index : outcome.changed) {
        const double base = arithmeticBase(flagValueOf(model, field, index));
        fieldOf(model, field, index).store(add ? base + bitValue(bit) : base - bitValue(bit));
    }
    // An empty change list after both checks passed means every target already matched the
    // request.
    outcome.status =
        outcome.changed.empty() ? MassFlagStatus::NothingChanged : MassFlagStatus::Changed;
    return outcome;
}

} // namespace

// Each field maps to its own table; the final return only runs for a value outside the enum.
std::span<const FlagEntry> massFlagTable(MassFlagField field) {
    switch (field) {
    case MassFlagField::RoomFlags:
        return massRoomFlags();
    case MassFlagField::MobileAct:
        return massActFlags();
    case MassFlagField::MobileAffect:
        return massAffectFlags();
    case MassFlagField::ObjectExtra:
        return massExtraFlags();
    case MassFlagField::ObjectWear:
        return massWearFlags();
    }
    return {};
}

ModelPart massFlagPart(MassFlagField field) {
    switch (field) {
    case MassFlagField::RoomFlags:
        return ModelPart::Rooms;
    case MassFlagField::MobileAct:
    case MassFlagField::MobileAffect:
        return ModelPart::Mobiles;
    case MassFlagField::ObjectExtra:
    case MassFlagField::ObjectWear:
        return ModelPart::Objects;
    }
    return ModelPart::Rooms;
}

std::vector<int> massFlagTargets(const AreaModel& model, MassFlagField field,
                                 const std::vector<int>& records) {
    // Example: records {4, -1, 2, 4, 99} over 5 records give {2, 4}. Negative and past-the-end
    // indices are dropped, then sort and unique remove duplicates.
    const std::size_t count = recordCount(model, field);
    std::vector<int> targets;
    for (int index : records)
        if (index >= 0 && static_cast<std::size_t>(index) < count)
            targets.push_back(index);
    std::sort(targets.begin(), targets.end());
    targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
    return targets;
}

std::vector<int> massFlagChanges(const AreaModel& model, MassFlagField field, int bit, bool add,
                                 const std::vector<int>& records) {
    std::vector<int> changing;
    // An invalid bit yields an empty list rather than a status, so a caller that only wants the
    // touched records needs no separate check.
    if (!validBit(field, bit))
        return changing;
    for (int index : massFlagTargets(model, field, records))
        if (hasBit(flagValueOf(model, field, index), bit) != add)
            changing.push_back(index);
    return changing;
}

MassFlagOutcome addMassFlag(AreaModel& model, MassFlagField field, int bit,
                            const std::vector<int>& records) {
    return changeMassFlag(model, field, bit, records, true);
}

MassFlagOutcome removeMassFlag(AreaModel& model, MassFlagField field, int bit,
                               const std::vector<int>& records) {
    return changeMassFlag(model, field, bit, records, false);
}

std::vector<int> massSectorChanges(const AreaModel& model, int sector,
                                   const std::vector<int>& rooms) {
    std::vector<int> changing;
    if (!validSector(sector))
        return changing;
    // Sectors are compared as decimal text, so a stored "05" differs from "5" and is rewritten
    // even though its number matches.
    const std::string text = std::to_string(sector);
    for (int index : massFlagTargets(model, MassFlagField::RoomFlags, rooms))
        if (model.rooms[static_cast<std::size_t>(index)].sector != text)
            changing.push_back(index);
    return changing;
}

MassSectorOutcome setMassSector(AreaModel& model, int sector, const std::vector<int>& rooms) {
    MassSectorOutcome outcome;
    if (!validSector(sector)) {
        outcome.status = MassSectorStatus::NoSectorChosen;
        return outcome;
    }
    // Checked after the sector, so an invalid sector takes precedence over an empty selection.
    if (massFlagTargets(model, MassFlagField::RoomFlags, rooms).empty()) {
        outcome.status = MassSectorStatus::NoRoomChosen;
        return outcome;
    }
    outcome.changed = massSectorChanges(model, sector, rooms);
    for (int index : outcome.changed)
        model.rooms[static_cast<std::size_t>(index)].sector = std::to_string(sector);
    outcome.status =
        outcome.changed.empty() ? MassSectorStatus::NothingChanged : MassSectorStatus::Changed;
    return outcome;
}

} // namespace area
