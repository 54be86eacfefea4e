/*
 * Wraps each power-tool edit so the recorder hears of every record the edit will change before the
 * model is modified. The lists come from the same change functions the edits use, so the touched
 * records match the written ones. The touch calls run first, while the model still holds the old
 * values.
 */
#include "core/powertoys/RecordedPowerToys.h"

namespace area::recorded {

MassFlagOutcome addMassFlag(EditRecorder& recorder, MassFlagField field, int bit,
                            const std::vector<int>& records) {
    for (int index : massFlagChanges(recorder.model(), field, bit, true, records))
        recorder.touchRecord(massFlagPart(field), index);
    return area::addMassFlag(recorder.model(), field, bit, records);
}

MassFlagOutcome removeMassFlag(EditRecorder& recorder, MassFlagField field, int bit,
                               const std::vector<int>& records) {
    for (int index : massFlagChanges(recorder.model(), field, bit, false, records))
        recorder.touchRecord(massFlagPart(field), index);
    return area::removeMassFlag(recorder.model(), field, bit, records);
}

MassSectorOutcome setMassSector(EditRecorder& recorder, int sector, const std::vector<int>& rooms) {
    for (int index : massSectorChanges(recorder.model(), sector, rooms))
        recorder.touchRecord(ModelPart::Rooms, index);
    return area::setMassSector(recorder.model(), sector, rooms);
}

TextApplyOutcome applyTextChanges(EditRecorder& recorder, std::span<const TextChange> changes) {
    for (const TextChange& change : changes)
        recorder.touchRecord(partOf(change.slot), change.record);
    return area::applyTextChanges(recorder.model(), changes);
}

} // namespace area::recorded
