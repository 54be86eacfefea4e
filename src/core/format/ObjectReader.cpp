#include "core/format/AreaReader.h"
#include "core/format/AreaText.h"
#include "core/format/ExtraDescriptionReader.h"
#include "core/format/RecordSections.h"

namespace area {

using namespace detail;

namespace {

void readObject(const std::vector<std::string_view>& lines, Object& obj) {
    std::size_t end = lines.size();
    std::size_t i = 0;
    obj.vnum = lines[i++].substr(1);
    std::string* oneLiners[] = {&obj.keywords, &obj.shortDescription, &obj.longDescription,
                                &obj.actionDescription};
    for (std::string* field : oneLiners)
        if (i < end)
            *field = untilTilde(lines[i++]);
    if (i < end) {
        auto f = splitFields<3>(lines[i++]);
        obj.itemType = f[0];
        obj.extraFlags = f[1];
        obj.wearFlags = f[2];
    }
    if (i < end) {
        auto f = splitFields<4>(lines[i++]);
        for (std::size_t v = 0; v < 4; ++v)
            obj.values[v] = f[v];
    }
    if (i < end) {
        auto f = splitFields<3>(lines[i++]);
        obj.weight = f[0];
        obj.worth = f[1];
    }
    // Extra descriptions, applies and the quality, in any order; a description's own lines
    // are consumed with it, so a line "A ..." inside one is text, not an apply.
    bool haveQuality = false;
    while (i < end) {
        std::string_view line = lines[i++];
        if (line == "E") {
            obj.extraDescriptions.push_back(readExtraDescription(lines, i, end));
        } else if (startsWith(line, "A ")) {
            auto f = splitFields<2>(line.substr(2));
            obj.applies.push_back({std::string(f[0]), std::string(f[1])});
        } else if (!haveQuality && startsWith(line, "Q ")) {
            obj.quality = line.substr(2);
            haveQuality = true;
        }
    }
}

} // namespace

void readObjects(std::string_view text, AreaModel& model) {
    model.currentObject = -1;
    Section section = findSection(text, "#OBJECTS", Terminator::HashZero);
    if (!section.found)
        return;
    model.objects.reserve(model.objects.size() + countRecords(section.body));
    forEachRecord(section.body, [&](const std::vector<std::string_view>& lines) {
        readObject(lines, model.objects.emplace_back());
    });
}

} // namespace area
