#include "core/editing/MobileSpawn.h"

#include "core/editing/EditText.h"
#include "core/model/FlagCodec.h"

#include <iterator>

namespace area {

namespace {
constexpr int kConditionCount = static_cast<int>(std::size(kSpawnConditionNames));
constexpr int kTypeCount = static_cast<int>(std::size(kSpawnTypeNames));
} // namespace

SpawnForm spawnForm(const Mobile& mobile) {
    SpawnForm form;
    int condition = mobile.spawnConditionIndex - 1;
    form.condition = condition >= 0 && condition < kConditionCount ? condition : -1;
    double value = flagTextToNumber(mobile.spawnType);
    for (int k = 1; k < kTypeCount; ++k) {
        if (hasBit(value, k - 1))
            form.types.push_back(k);
    }
    if (form.types.empty() && mobile.spawnConditionIndex >= 0)
        form.types.push_back(0);
    form.vnum = mobile.spawnVnum;
    form.room = mobile.spawnRoom;
    form.message = mobile.spawnMessage;
    return form;
}

int spawnTypeValue(const std::vector<int>& positions) {
    int value = 0;
    for (int k : positions) {
        if (k >= 1 && k < kTypeCount)
            value |= 1 << (k - 1);
    }
    return value;
}

SpawnStoreResult storeSpawn(Mobile& mobile, const SpawnForm& form) {
    if (form.condition < 0 || form.condition >= kConditionCount)
        return SpawnStoreResult::NoCondition;
    mobile.spawnConditionIndex = form.condition + 1;
    mobile.spawnCondition = std::to_string(mobile.spawnConditionIndex);
    int type = spawnTypeValue(form.types);
    mobile.spawnTypeIndex = type;
    mobile.spawnType = flagText(type);
    std::string_view vnum = trimmedBlanks(form.vnum);
    std::string_view room = trimmedBlanks(form.room);
    mobile.spawnVnum = vnum.empty() ? "0" : std::string(vnum);
    mobile.spawnRoom = room.empty() ? "-1" : std::string(room);
    mobile.spawnMessage = form.message;
    return SpawnStoreResult::Stored;
}

void clearSpawn(Mobile& mobile) {
    mobile.spawnConditionIndex = -1;
    mobile.spawnTypeIndex = -1;
    mobile.spawnCondition.clear();
    mobile.spawnType.clear();
    mobile.spawnVnum.clear();
    mobile.spawnRoom.clear();
    mobile.spawnMessage.clear();
}

} // namespace area
