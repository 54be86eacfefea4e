#include "core/format/WriterSections.h"
#include "core/model/TextNumber.h"

namespace area::detail {

namespace {

void writeObject(const Object& obj, TextOut& out) {
    out.put("#").line(obj.vnum);
    out.putWithoutHashes(obj.keywords).line("~");
    out.putWithoutHashes(obj.shortDescription).line("~");
    out.putWithoutHashes(obj.longDescription).line("~");
    out.putWithoutHashes(obj.actionDescription).line("~");
    out.putWithoutHashes(obj.itemType).put(" ").put(obj.extraFlags).put(" ").line(obj.wearFlags);
    out.put(obj.values[0]).put(" ").put(obj.values[1]).put(" ").put(obj.values[2]).put(" ");
    out.line(obj.values[3]);
    out.put(obj.weight).put(" ").put(obj.worth).line(" 0");
    for (const ExtraDescription& extra : obj.extraDescriptions) {
        out.line("E");
        out.put(extra.keywords).line("~");
        out.putMultiLine(extra.description).endLine();
        out.line("~");
    }
    for (const Apply& apply : obj.applies)
        out.put("A ").put(apply.location).put(" ").line(apply.modifier);
    if (!obj.quality.empty() && leadingInt(obj.quality) != 50)
        out.put("Q ").line(obj.quality);
}

} // namespace

void writeObjects(const std::vector<Object>& objects, TextOut& out) {
    out.line("#OBJECTS");
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (i)
            out.endLine();
        writeObject(objects[i], out);
    }
    out.line("#0");
}

} // namespace area::detail
