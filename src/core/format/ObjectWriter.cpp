#include "core/format/RecordLineParts.h"
#include "core/format/RecordSource.h"
#include "core/format/WriterSections.h"
#include "core/model/TextNumber.h"

namespace area::detail {

void writeObject(const Object& obj, TextOut& out) {
    if (readsAsSource(obj)) {
        out.put(obj.source);
        return;
    }
    out.put("#").line(obj.vnum);
    out.putWithoutHashes(obj.keywords).line("~");
    out.putWithoutHashes(obj.shortDescription).line("~");
    out.putWithoutHashes(obj.longDescription).line("~");
    out.putWithoutHashes(obj.actionDescription).line("~");
    const std::vector<KeptLine>& kept = obj.keptLines;
    putRecordLine(kept, kObjectTypeLine, objectTypeLine(obj), out);
    putRecordLine(kept, kObjectValuesLine, objectValuesLine(obj), out);
    putRecordLine(kept, kObjectWeightLine, objectWeightLine(obj), out);
    std::size_t items = 0; // parts written, to place the lines kept among them
    putUnreadAt(obj.unread, items, out);
    auto part = [&] { putUnreadAt(obj.unread, ++items, out); };
    for (const ExtraDescription& extra : obj.extraDescriptions) {
        out.line("E");
        out.put(extra.keywords).line("~");
        out.putMultiLine(extra.description).endLine();
        out.line("~");
        part();
    }
    for (const Apply& apply : obj.applies) {
        out.put("A ").put(apply.location).put(" ").line(apply.modifier);
        part();
    }
    if (!obj.quality.empty() && leadingInt(obj.quality) != 50)
        out.put("Q ").line(obj.quality);
    putUnreadBeyond(obj.unread, items, out); // beyond the last part read, or after the quality
}

void writeObjects(AreaModel& model, TextOut& out) {
    out.line("#OBJECTS");
    const std::vector<Object>& objects = model.objects;
    RecordAccess access{[&](std::size_t i) { return std::string_view(objects[i].vnum); },
                        [&](std::size_t i) { return objects[i].blankLinesBefore; },
                        [&](std::size_t i) { writeObject(objects[i], out); }};
    writeRecordsWithKept(objects.size(), access, model.keptObjects, true,
                         model.fileSections.blankLinesEndingObjects, out);
    out.line("#0");
}

} // namespace area::detail
