#pragma once

// The mass flag tools: add or remove one flag bit on many rooms, mobiles or objects at once,
// and set the sector of many rooms. Each record is tested first, so adding a flag it already
// has or removing one it lacks leaves it exactly as it was.

#include "core/editing/ModelChange.h"
#include "core/model/AreaModel.h"
#include "core/model/Vocabulary.h"

#include <span>
#include <vector>

namespace area {

// The flag fields the mass tools change, each with its number and text form.
enum class MassFlagField {
    RoomFlags,    // roomFlagBits / roomFlags
    MobileAct,    // actBits / actFlags
    MobileAffect, // affectBits / affectFlags
    ObjectExtra,  // extraFlags (text only; its number is read from it)
    ObjectWear,   // wearFlags (likewise)
};

// The mass tool's drop-down for the field: position = bit number.
std::span<const FlagEntry> massFlagTable(MassFlagField field);
// The collection holding the field's records.
ModelPart massFlagPart(MassFlagField field);

enum class MassFlagStatus {
    Changed,        // at least one record changed
    NothingChanged, // every selected record already was as asked
    NoFlagChosen,   // the bit is not one of the table's
    NoRecordChosen, // no selected index names a record
};

struct MassFlagOutcome {
    MassFlagStatus status = MassFlagStatus::NoRecordChosen;
    std::vector<int> changed; // indices of the records that changed, ascending
};

// The distinct indices of `records` that name a record of the field's collection, ascending:
// what an operation on that selection may touch.
std::vector<int> massFlagTargets(const AreaModel& model, MassFlagField field,
                                 const std::vector<int>& records);

// The listed records that adding (or removing) bit `bit` would change, ascending: all that an
// edit has to keep for its undo. Empty when the bit is not one of the table's.
std::vector<int> massFlagChanges(const AreaModel& model, MassFlagField field, int bit, bool add,
                                 const std::vector<int>& records);

// Sets bit `bit` on every listed record that lacks it; the text form is refreshed from the
// new number.
MassFlagOutcome addMassFlag(AreaModel& model, MassFlagField field, int bit,
                            const std::vector<int>& records);
// Clears bit `bit` on every listed record that has it.
MassFlagOutcome removeMassFlag(AreaModel& model, MassFlagField field, int bit,
                               const std::vector<int>& records);

enum class MassSectorStatus {
    Changed,
    NothingChanged,
    NoSectorChosen, // "No sector type selected"
    NoRoomChosen,
};

struct MassSectorOutcome {
    MassSectorStatus status = MassSectorStatus::NoRoomChosen;
    std::vector<int> changed;
};

// The listed rooms whose sector setMassSector would change, ascending.
std::vector<int> massSectorChanges(const AreaModel& model, int sector,
                                   const std::vector<int>& rooms);

// Sets the sector text of every listed room to `sector` ("0" to "13"); a sector off the
// table (-1: none chosen) changes nothing.
MassSectorOutcome setMassSector(AreaModel& model, int sector, const std::vector<int>& rooms);

} // namespace area
