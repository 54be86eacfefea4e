#include "core/powertoys/MassFlagEditing.h"

#include "core/model/FlagCodec.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace area {

namespace {

// Beyond 2^53 a double cannot hold every bit, so adding a bit value may change nothing.
constexpr double kExactLimit = 9007199254740992.0;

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

// One record's flag field as its number and text, whichever of them the record keeps.
struct FlagField {
    double* number = nullptr; // null: the record keeps the text alone
    std::string* text = nullptr;

    double value() const { return number ? *number : flagTextToNumber(*text); }
    void store(double value) const {
        if (number)
            *number = value;
        *text = flagText(value);
    }
};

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

// A value the bit arithmetic cannot work on as it stands (negative, not a number, too large
// to hold every bit) shows as its bits 0 to 31 everywhere; it is taken as just those, so an
// added bit is really set and a removed one really cleared.
double arithmeticBase(double value) {
    if (value >= 0 && value < kExactLimit)
        return value;
    return flagTextToNumber(flagText(value));
}

MassFlagOutcome changeMassFlag(AreaModel& model, MassFlagField field, int bit,
                               const std::vector<int>& records, bool add) {
    MassFlagOutcome outcome;
    if (bit < 0 || static_cast<std::size_t>(bit) >= massFlagTable(field).size()) {
        outcome.status = MassFlagStatus::NoFlagChosen;
        return outcome;
    }
    const std::vector<int> targets = massFlagTargets(model, field, records);
    if (targets.empty()) {
        outcome.status = MassFlagStatus::NoRecordChosen;
        return outcome;
    }
    for (int index : targets) {
        const FlagField flags = fieldOf(model, field, index);
        const double value = flags.value();
        if (hasBit(value, bit) == add)
            continue;
        const double base = arithmeticBase(value);
        flags.store(add ? base + bitValue(bit) : base - bitValue(bit));
        outcome.changed.push_back(index);
    }
    outcome.status =
        outcome.changed.empty() ? MassFlagStatus::NothingChanged : MassFlagStatus::Changed;
    return outcome;
}

} // namespace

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
    const std::size_t count = recordCount(model, field);
    std::vector<int> targets;
    for (int index : records)
        if (index >= 0 && static_cast<std::size_t>(index) < count)
            targets.push_back(index);
    std::sort(targets.begin(), targets.end());
    targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
    return targets;
}

MassFlagOutcome addMassFlag(AreaModel& model, MassFlagField field, int bit,
                            const std::vector<int>& records) {
    return changeMassFlag(model, field, bit, records, true);
}

MassFlagOutcome removeMassFlag(AreaModel& model, MassFlagField field, int bit,
                               const std::vector<int>& records) {
    return changeMassFlag(model, field, bit, records, false);
}

MassSectorOutcome setMassSector(AreaModel& model, int sector, const std::vector<int>& rooms) {
    MassSectorOutcome outcome;
    if (sector < 0 || static_cast<std::size_t>(sector) >= massRoomSectors().size()) {
        outcome.status = MassSectorStatus::NoSectorChosen;
        return outcome;
    }
    const std::vector<int> targets = massFlagTargets(model, MassFlagField::RoomFlags, rooms);
    if (targets.empty()) {
        outcome.status = MassSectorStatus::NoRoomChosen;
        return outcome;
    }
    const std::string text = std::to_string(sector);
    for (int index : targets) {
        Room& room = model.rooms[static_cast<std::size_t>(index)];
        if (room.sector == text)
            continue;
        room.sector = text;
        outcome.changed.push_back(index);
    }
    outcome.status =
        outcome.changed.empty() ? MassSectorStatus::NothingChanged : MassSectorStatus::Changed;
    return outcome;
}

} // namespace area
