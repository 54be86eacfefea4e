#include "core/format/AreaReader.h"
#include "core/format/AreaText.h"
#include "core/format/ResetLines.h"

namespace area {

using namespace detail;

namespace {

// "E 1 " and "G 1 " lines of related games read as "E 0 " and "G 0 ".
bool isEquipLine(std::string_view line, char letter) {
    return line.size() >= 4 && line[0] == letter && line[1] == ' ' &&
           (line[2] == '0' || line[2] == '1') && line[3] == ' ';
}

EquipReset readEquip(std::string_view line, bool given) {
    auto f = splitFields<3>(splitResetLine(line.substr(4)).fields);
    EquipReset eq;
    eq.objVnum = f[0];
    eq.limit = f[1];
    eq.wearLocation = f[2];
    eq.given = given;
    // An inventory object has no wear location; "-1" is how the file says so.
    if (given && eq.wearLocation.empty())
        eq.wearLocation = "-1";
    return eq;
}

MobReset readMob(std::string_view line) {
    ResetLine r = splitResetLine(line.substr(4));
    auto f = splitFields<3>(r.fields);
    MobReset reset;
    reset.mobVnum = f[0];
    reset.limit = f[1];
    reset.roomVnum = f[2];
    reset.comment = r.comment;
    return reset;
}

// O and P lines: the anchor is the mobile of the nearest M line above, tracked while
// walking the lines once.
void readObjectResets(std::string_view text, std::string_view prefix,
                      std::vector<GroundObjectReset>& out) {
    std::string_view anchor;
    for (std::string_view line : resetLines(text)) {
        if (startsWith(line, "M 0 ")) {
            anchor = splitFields<2>(splitResetLine(line.substr(4)).fields)[0];
        } else if (startsWith(line, prefix)) {
            ResetLine r = splitResetLine(line.substr(prefix.size()));
            auto f = splitFields<3>(r.fields);
            GroundObjectReset reset;
            reset.objVnum = f[0];
            reset.targetVnum = f[2];
            reset.anchorMobVnum = anchor;
            reset.comment = r.comment;
            out.push_back(std::move(reset));
        }
    }
}

} // namespace

void readMobResets(std::string_view text, AreaModel& model) {
    model.currentMobReset = -1;
    for (std::string_view line : resetLines(text)) {
        if (startsWith(line, "M 0 ")) {
            model.mobResets.push_back(readMob(line));
        } else if (!model.mobResets.empty()) {
            // Equipment before the first M line has no mobile to belong to.
            if (isEquipLine(line, 'E'))
                model.mobResets.back().equipment.push_back(readEquip(line, false));
            else if (isEquipLine(line, 'G'))
                model.mobResets.back().equipment.push_back(readEquip(line, true));
        }
    }
}

void readGroundObjectResets(std::string_view text, AreaModel& model) {
    model.currentGroundObjectReset = -1;
    readObjectResets(text, "O 0 ", model.groundObjectResets);
}

void readContainerResets(std::string_view text, AreaModel& model) {
    model.currentContainerReset = -1;
    readObjectResets(text, "P 0 ", model.containerResets);
}

void readDoorResets(std::string_view text, AreaModel& model) {
    model.currentDoorReset = -1;
    for (std::string_view line : resetLines(text)) {
        if (!startsWith(line, "D 0 "))
            continue;
        ResetLine r = splitResetLine(line.substr(4));
        auto f = splitFields<3>(r.fields);
        model.doorResets.push_back(
            {std::string(f[0]), std::string(f[1]), std::string(f[2]), std::string(r.comment)});
    }
}

void readRandomExitResets(std::string_view text, AreaModel& model) {
    model.currentRandomExitReset = -1;
    for (std::string_view line : resetLines(text)) {
        if (!startsWith(line, "R 0 "))
            continue;
        ResetLine r = splitResetLine(line.substr(4));
        auto f = splitFields<2>(r.fields);
        model.randomExitResets.push_back(
            {std::string(f[0]), std::string(f[1]), std::string(r.comment)});
    }
}

} // namespace area
