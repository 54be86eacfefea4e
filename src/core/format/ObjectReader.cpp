#include "core/format/ExtraDescriptionReader.h"
#include "core/format/RecordLineParts.h"
#include "core/format/RecordSource.h"
#include "core/format/SectionReaders.h"

namespace area::detail {

bool readObjectRecord(LineCursor& cursor, Object& obj, ReadContext& context) {
    std::size_t start = cursor.offset();
    RecordLines lines(obj.unread, cursor, &obj.keptLines);
    obj.vnum = cursor.take().substr(1);
    std::string* oneLiners[] = {&obj.keywords, &obj.shortDescription, &obj.longDescription,
                                &obj.actionDescription};
    for (std::string* field : oneLiners)
        *field = cursor.takeString(lines.changed);
    // The three lines of numbers: read as this game writes them; anything else on them (the
    // level and condition of related games) is kept through the record's text. A line of
    // words where the numbers stand is not read as numbers: the object is read to its end
    // and kept as read.
    bool outOfStep = false;
    if (!cursor.atEnd() && !cursor.atHash()) {
        std::string_view line = cursor.take();
        auto f = leadingWords<3>(line);
        outOfStep = wordsWhereNumbersAre(f, {false, true, true});
        obj.itemType = f[0];
        obj.extraFlags = f[1];
        obj.wearFlags = f[2];
        lines.compare(kObjectTypeLine, line, objectTypeLine(obj));
    }
    if (!cursor.atEnd() && !cursor.atHash()) {
        std::string_view line = cursor.take();
        auto f = leadingWords<4>(line);
        for (std::size_t v = 0; v < 4; ++v)
            obj.values[v] = f[v];
        lines.compare(kObjectValuesLine, line, objectValuesLine(obj));
    }
    if (!cursor.atEnd() && !cursor.atHash()) {
        std::string_view line = cursor.take();
        auto f = leadingWords<3>(line);
        outOfStep = outOfStep || wordsWhereNumbersAre<2>({f[0], f[1]});
        obj.weight = f[0];
        obj.worth = f[1];
        lines.compare(kObjectWeightLine, line, objectWeightLine(obj));
    }
    // Extra descriptions, applies and the quality, in any order; a description's own lines
    // are consumed with it, so a line "A ..." inside one is text, not an apply.
    bool haveQuality = false;
    auto partRead = [&] {
        if (lines.items < kObjectQualitySlot)
            ++lines.items;
    };
    while (!cursor.atEnd() && !cursor.atHash()) {
        std::string_view line = cursor.peek();
        if (line.empty()) {
            cursor.take();
        } else if (line == "E") {
            cursor.take();
            obj.extraDescriptions.push_back(readExtraDescription(cursor, lines.changed));
            partRead();
        } else if (startsWith(line, "A ")) {
            cursor.take();
            auto f = splitFields<2>(line.substr(2));
            outOfStep = outOfStep || wordsWhereNumbersAre(leadingWords<2>(line.substr(2)));
            obj.applies.push_back({std::string(f[0]), std::string(f[1])});
            partRead();
        } else if (!haveQuality && startsWith(line, "Q ")) {
            cursor.take();
            obj.quality = line.substr(2);
            haveQuality = true;
            lines.items = kObjectQualitySlot;
        } else {
            lines.keepLine(cursor);
        }
    }
    // A record cut short by the end of the file is read as far as it goes: kept as it stands,
    // its unclosed strings would take in whatever follows it on save.
    if (outOfStep && !lines.hasUnclosedString())
        return false;
    lines.finish(context, "object", obj.vnum, cursor.text().substr(start, cursor.offset() - start),
                 obj.source);
    // Kept whole only for its unread lines: not when the writer's form keeps them in place.
    if (!lines.changed && !obj.source.empty() && !context.rereading)
        keepSourceOnlyWhenNeeded(obj);
    return true;
}

} // namespace area::detail
