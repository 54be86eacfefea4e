#include "core/format/RecordLineParts.h"
#include "core/format/RecordSource.h"
#include "core/format/SectionReaders.h"
#include "core/model/FlagCodec.h"
#include "core/model/TextNumber.h"

#include <algorithm>
#include <climits>

namespace area::detail {

namespace {

constexpr std::string_view kDiceLine = "0d0+0 0d0+0 0 0";

int clampToInt(double value) {
    if (!(value > INT_MIN))
        return value != value ? 0 : INT_MIN;
    if (value > INT_MAX)
        return INT_MAX;
    return static_cast<int>(value);
}

// The K line's four numbers, then the message: a string that runs to its '~'.
void readSpawn(LineCursor& cursor, Mobile& mob, bool& changed, bool& outOfStep) {
    std::size_t lineStart = cursor.offset();
    std::string_view line = cursor.peek();
    auto f = splitFields<5>(line.substr(2));
    outOfStep =
        outOfStep || wordsWhereNumbersAre<4>({f[0], f[1], f[2], f[3]}, {false, true, false, false});
    mob.spawnCondition = f[0];
    mob.spawnType = f[1];
    mob.spawnVnum = f[2];
    mob.spawnRoom = f[3];
    mob.spawnConditionIndex = leadingInt(mob.spawnCondition);
    mob.spawnTypeIndex = clampToInt(flagTextToNumber(mob.spawnType));
    cursor.moveTo(lineStart + static_cast<std::size_t>(f[4].data() - line.data()));
    mob.spawnMessage = cursor.takeString(changed);
}

void noteOverlongFlags(std::string_view flags, std::size_t offset, const Mobile& mob,
                       ReadContext& context) {
    if (isOverlongFlagText(flags))
        context.note(offset, "mobile #" + mob.vnum +
                                 ": a flag number too long to be a flag set, read as 0");
}

} // namespace

bool readMobileRecord(LineCursor& cursor, Mobile& mob, ReadContext& context) {
    std::size_t start = cursor.offset();
    RecordLines lines(mob.unread, cursor, &mob.keptLines);
    mob.vnum = cursor.take().substr(1);
    mob.keywords = cursor.takeString(lines.changed);
    mob.shortDescription = cursor.takeString(lines.changed);
    mob.longDescription = cursor.takeMultiLine(lines.changed);
    mob.description = cursor.takeMultiLine(lines.changed);

    // This game's mobiles carry a constant dice line; a record without one (another game's
    // mobile, or this game's older layout) is kept whole.
    std::size_t numbersStart = cursor.offset();
    std::size_t dice = std::string_view::npos;
    while (!cursor.atEnd() && !cursor.atHash()) {
        std::size_t at = cursor.offset();
        if (cursor.take() == kDiceLine) {
            dice = at;
            break;
        }
    }
    // A mobile cut short by the end of the file is read as far as it goes: kept as it
    // stands, its unclosed strings would take in whatever follows it on save.
    if (dice == std::string_view::npos && !lines.hasUnclosedString()) {
        while (!cursor.atEnd() && !cursor.atHash())
            cursor.take();
        return false;
    }
    if (dice == std::string_view::npos)
        dice = cursor.offset();
    LineCursor numbers(cursor.text(), numbersStart);
    std::string_view actLine = numbers.offset() < dice ? numbers.take() : std::string_view{};
    std::string_view levelLine = numbers.offset() < dice ? numbers.take() : std::string_view{};
    // Lines kept among the numbers are written back before the dice line, and the places of
    // lines kept after it count from 1, so no kept line changes sides of it on save.
    while (numbers.offset() < dice)
        lines.keepLine(numbers);
    ++lines.items;
    auto act = leadingWords<3>(actLine);
    // A line of words where the numbers stand (another game's layout) is not read as
    // numbers: the mobile is read to its end and kept as read.
    bool outOfStep = wordsWhereNumbersAre(act, {true, true, false}) ||
                     wordsWhereNumbersAre(leadingWords<1>(levelLine));
    mob.actFlags = act[0];
    mob.affectFlags = act[1];
    mob.actBits = flagTextToNumber(mob.actFlags);
    mob.affectBits = flagTextToNumber(mob.affectFlags);
    if (!outOfStep)
        noteOverlongFlags(actLine, numbersStart, mob, context);
    mob.alignment = canonicalInt(act[2]);
    mob.level = leadingWords<1>(levelLine)[0];
    lines.compare(kMobileActLine, actLine, mobileActLine(mob));
    lines.compare(kMobileLevelLine, levelLine, mobileLevelLine(mob));

    auto isOptional = [](std::string_view line) {
        return startsWith(line, "R ") || startsWith(line, "C ") || startsWith(line, "L ") ||
               startsWith(line, "K ");
    };
    if (!cursor.atEnd() && !cursor.atHash() && !isOptional(cursor.peek())) {
        std::string_view sexLine = cursor.take();
        outOfStep = outOfStep || wordsWhereNumbersAre(leadingWords<3>(sexLine));
        mob.sex = leadingWords<3>(sexLine)[2];
        lines.compare(kMobileSexLine, sexLine, mobileSexLine(mob));
    }
    bool haveRace = false, haveClass = false, haveLegend = false, haveSpawn = false;
    // A kept line's place is the writer's slot of the furthest part read before it, not a
    // count: the writer puts the parts in its own order (and a missing R or C in), and a kept
    // line that landed before a part read ahead of it could read as that part next time.
    auto partRead = [&](std::size_t slot) { lines.items = std::max(lines.items, slot); };
    auto checkNumber = [&](std::string_view line) {
        outOfStep = outOfStep || wordsWhereNumbersAre(leadingWords<1>(line.substr(2)));
    };
    while (!cursor.atEnd() && !cursor.atHash()) {
        std::string_view line = cursor.peek();
        if (line.empty()) {
            cursor.take();
            continue;
        }
        if (!haveRace && startsWith(line, "R ")) {
            checkNumber(line);
            mob.race = leadingInt(line.substr(2));
            haveRace = true;
            lines.compare(kMobileRaceLine, line, "R " + std::to_string(mob.race));
            partRead(kMobileRaceSlot);
        } else if (!haveClass && startsWith(line, "C ")) {
            checkNumber(line);
            mob.class_ = leadingInt(line.substr(2));
            haveClass = true;
            lines.compare(kMobileClassLine, line, "C " + std::to_string(mob.class_));
            partRead(kMobileClassSlot);
        } else if (!haveLegend && startsWith(line, "L ")) {
            // Written only for teams 1 to 3: any other team is no team, as without the line.
            checkNumber(line);
            mob.legendTeam = canonicalInt(line.substr(2));
            haveLegend = true;
            lines.compare(kMobileLegendLine, line, "L " + mob.legendTeam);
            partRead(kMobileLegendSlot);
        } else if (!haveSpawn && startsWith(line, "K ")) {
            readSpawn(cursor, mob, lines.changed, outOfStep);
            haveSpawn = true;
            partRead(kMobileSpawnSlot);
            continue;
        } else {
            lines.keepLine(cursor);
            continue;
        }
        cursor.take();
    }
    // A record cut short by the end of the file is read as far as it goes: kept as it stands,
    // its unclosed strings would take in whatever follows it on save.
    if (outOfStep && !lines.hasUnclosedString())
        return false;
    lines.finish(context, "mobile", mob.vnum, cursor.text().substr(start, cursor.offset() - start),
                 mob.source);
    // Kept whole only for its unread lines: not when the writer's form keeps them in place.
    if (!lines.changed && !mob.source.empty() && !context.rereading)
        keepSourceOnlyWhenNeeded(mob);
    return true;
}

} // namespace area::detail
