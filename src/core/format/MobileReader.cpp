#include "core/format/AreaReader.h"
#include "core/format/AreaText.h"
#include "core/format/RecordSections.h"
#include "core/model/FlagCodec.h"
#include "core/model/TextNumber.h"

#include <climits>

namespace area {

using namespace detail;

namespace {

constexpr std::string_view kDiceLine = "0d0+0 0d0+0 0 0";

bool isOptionalMobileLine(std::string_view line) {
    return startsWith(line, "R ") || startsWith(line, "C ") || startsWith(line, "L ") ||
           startsWith(line, "K ");
}

int clampToInt(double value) {
    if (!(value > INT_MIN))
        return value != value ? 0 : INT_MIN;
    if (value > INT_MAX)
        return INT_MAX;
    return static_cast<int>(value);
}

void readSpawn(std::string_view rest, Mobile& mob) {
    auto f = splitFields<5>(rest);
    mob.spawnCondition = f[0];
    mob.spawnType = f[1];
    mob.spawnVnum = f[2];
    mob.spawnRoom = f[3];
    mob.spawnMessage = untilTilde(f[4]);
    mob.spawnConditionIndex = leadingInt(mob.spawnCondition);
    mob.spawnTypeIndex = clampToInt(flagTextToNumber(mob.spawnType));
}

// Reads one record; false when it lacks the constant dice line that marks a mobile.
bool readMobile(const std::vector<std::string_view>& lines, Mobile& mob) {
    std::size_t end = lines.size();
    std::size_t i = 0;
    mob.vnum = lines[i++].substr(1);
    if (i < end)
        mob.keywords = untilTilde(lines[i++]);
    if (i < end)
        mob.shortDescription = untilTilde(lines[i++]);
    if (i < end)
        mob.longDescription = readMultiLine(lines, i, end);
    if (i < end)
        mob.description = readMultiLine(lines, i, end);

    std::size_t dice = i;
    while (dice < end && lines[dice] != kDiceLine)
        ++dice;
    if (dice >= end)
        return false;

    std::string_view actLine = i < dice ? lines[i] : std::string_view{};
    std::string_view levelLine = i + 1 < dice ? lines[i + 1] : std::string_view{};
    auto act = splitFields<3>(actLine);
    mob.actFlags = act[0];
    mob.affectFlags = act[1];
    mob.actBits = flagTextToNumber(mob.actFlags);
    mob.affectBits = flagTextToNumber(mob.affectFlags);
    mob.alignment = canonicalInt(act[2]);
    mob.level = levelLine.substr(0, levelLine.find(' '));

    i = dice + 1;
    if (i < end && !isOptionalMobileLine(lines[i]))
        mob.sex = splitFields<3>(lines[i++])[2];

    bool haveRace = false, haveClass = false, haveLegend = false, haveSpawn = false;
    for (; i < end; ++i) {
        std::string_view line = lines[i];
        if (!haveRace && startsWith(line, "R ")) {
            mob.race = leadingInt(line.substr(2));
            haveRace = true;
        } else if (!haveClass && startsWith(line, "C ")) {
            mob.class_ = leadingInt(line.substr(2));
            haveClass = true;
        } else if (!haveLegend && startsWith(line, "L ")) {
            mob.legendTeam = canonicalInt(line.substr(2));
            haveLegend = true;
        } else if (!haveSpawn && startsWith(line, "K ")) {
            readSpawn(line.substr(2), mob);
            haveSpawn = true;
        }
    }
    return true;
}

} // namespace

void readMobiles(std::string_view text, AreaModel& model) {
    model.currentMobile = -1;
    Section section = findSection(text, "#MOBILES", Terminator::HashZero);
    if (!section.found)
        return;
    model.mobiles.reserve(model.mobiles.size() + countRecords(section.body));
    forEachRecord(section.body, [&](const std::vector<std::string_view>& lines) {
        // Read in place; a record that turns out not to be a mobile is taken back.
        if (!readMobile(lines, model.mobiles.emplace_back()))
            model.mobiles.pop_back();
    });
}

} // namespace area
