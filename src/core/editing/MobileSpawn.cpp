/*
 * Converts a mobile's spawn fields to and from the spawn form. The stored condition index is
 * 1-based while the form's position is 0-based; spawnType's bit k-1 shows as type position k, and
 * position 0 stands for no bits, shown only when a condition index is not negative. storeSpawn
 * validates the condition and both numbers before writing anything, then rewrites every spawn
 * field together; clearSpawn empties them all and sets both indexes to -1.
 */
#include "core/editing/MobileSpawn.h"

#include "core/editing/EditText.h"
#include "core/editing/TextInput.h"
#include "core/model/FlagCodec.h"

#include <iterator>
#include <optional>

namespace area {

namespace {
constexpr int kConditionCount = static_cast<int>(std::size(kSpawnConditionNames));
constexpr int kTypeCount = static_cast<int>(std::size(kSpawnTypeNames));
} // namespace

SpawnForm spawnForm(const Mobile& mobile) {
    SpawnForm form;
    // A stored index of 3 shows as position 2; 0, -1 or one past the names show as -1.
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

// Positions outside 1 to count-1, position 0 included, add nothing: {0, 1, 3} gives 1 | 4 = 5.
int spawnTypeValue(const std::vector<int>& positions) {
    int value = 0;
    for (int k : positions) {
        if (k >= 1 && k < kTypeCount)
            value |= 1 << (k - 1);
    }
    return value;
}

SpawnStoreStatus storeSpawn(Mobile& mobile, const SpawnForm& form) {
    if (form.condition < 0 || form.condition >= kConditionCount)
        return SpawnStoreStatus::NoCondition;
    // Both stand between blanks on the spawn line, which the game reads as numbers.
    auto number = [](std::string_view typed, std::string_view none) -> std::optional<std::string> {
        std::string_view text = trimmedBlanks(typed);
        if (text.empty() || text == "-")
            return std::string(none);
        if (!isNumberText(text))
            return std::nullopt;
        return std::string(text);
    };
    const std::optional<std::string> vnum = number(form.vnum, "0");
    const std::optional<std::string> room = number(form.room, "-1");
    if (!vnum || !room)
        return SpawnStoreStatus::NotANumber;
    // Reached only when both numbers passed, so a refusal leaves the mobile unchanged; position 2
    // stores index 3 and text "3".
    mobile.spawnConditionIndex = form.condition + 1;
    mobile.spawnCondition = std::to_string(mobile.spawnConditionIndex);
    int type = spawnTypeValue(form.types);
    mobile.spawnTypeIndex = type;
    mobile.spawnType = flagText(type);
    mobile.spawnVnum = *vnum;
    mobile.spawnRoom = *room;
    mobile.spawnMessage = oneLineText(form.message);
    return SpawnStoreStatus::Stored;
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
