#include "core/format/RecordLineParts.h"

#include "core/model/FlagCodec.h"

#include <string_view>

namespace area::detail {

namespace {

std::string_view orZero(const std::string& value) {
    return value.empty() ? std::string_view("0") : std::string_view(value);
}

std::string joined(std::initializer_list<std::string_view> words) {
    std::string out;
    for (std::string_view word : words) {
        if (!out.empty())
            out += ' ';
        out += word;
    }
    return out;
}

} // namespace

std::string mobileActLine(const Mobile& mob) {
    return joined({flagText(mob.actBits), flagText(mob.affectBits), orZero(mob.alignment), "S"});
}

std::string mobileLevelLine(const Mobile& mob) {
    return joined({orZero(mob.level), "0", "0"});
}

std::string mobileSexLine(const Mobile& mob) {
    return joined({"0", "0", orZero(mob.sex)});
}

std::string objectTypeLine(const Object& obj) {
    std::string itemType; // the writer drops '#' here as from the object's texts
    for (char c : obj.itemType)
        if (c != '#')
            itemType += c;
    return joined({orZero(itemType), orZero(obj.extraFlags), orZero(obj.wearFlags)});
}

std::string objectValuesLine(const Object& obj) {
    return joined({orZero(obj.values[0]), orZero(obj.values[1]), orZero(obj.values[2]),
                   orZero(obj.values[3])});
}

std::string objectWeightLine(const Object& obj) {
    return joined({orZero(obj.weight), orZero(obj.worth), "0"});
}

std::string roomFlagLine(const Room& room) {
    std::string flags = room.vnum == kPlaceholderRoomVnum ? "0" : flagText(room.roomFlagBits);
    return joined({"0", flags, orZero(room.sector)});
}

std::string exitLine(const Exit& exit) {
    return joined({orZero(exit.lockState), orZero(exit.keyVnum), exit.toRoom});
}

} // namespace area::detail
