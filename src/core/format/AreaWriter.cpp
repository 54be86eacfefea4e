#include "core/format/AreaWriter.h"

#include "core/format/WriterSections.h"

namespace area {

using namespace detail;

namespace {

std::size_t estimateSize(const AreaModel& model) {
    return 256 + model.rooms.size() * 400 + model.mobiles.size() * 500 +
           model.objects.size() * 300 + model.mobResets.size() * 80;
}

void toUnixLineEnds(std::string& text) {
    std::size_t out = 0;
    for (std::size_t in = 0; in < text.size(); ++in) {
        if (text[in] == '\r' && in + 1 < text.size() && text[in + 1] == '\n')
            continue;
        text[out++] = text[in];
    }
    text.resize(out);
}

} // namespace

std::string writeArea(AreaModel& model, LineEnds lineEnds) {
    TextOut out;
    out.text.reserve(estimateSize(model));
    writeAreaHeader(model.header, out);
    writeAreaData(model.areaData, out);
    writeHelps(model.helps, out);
    writeMobiles(model.mobiles, out);
    writeObjects(model.objects, out);
    writeRooms(model.rooms, out);
    writeResets(model, out);
    writeShops(model.shops, out);
    out.endLine();
    writeSpecials(model.specials, out);
    out.line("#$");
    if (lineEnds == LineEnds::Unix)
        toUnixLineEnds(out.text);
    return std::move(out.text);
}

SaveResult saveAreaFile(AreaModel& model, const std::string& path, LineEnds lineEnds) {
    return saveTextAtomically(path, writeArea(model, lineEnds));
}

} // namespace area
