#include "core/format/AreaReader.h"

#include "core/format/AreaText.h"
#include "core/format/SectionReaders.h"
#include "core/model/ModelParts.h"

#include <algorithm>
#include <string>

namespace area {

using namespace detail;

namespace {

enum class Known { None, Area, AreaData, Helps, Mobiles, Objects, Rooms, Resets, Shops, Specials };

// The sections this game's reader reads; "#AREA" only in this game's one-line form (another
// game's "#AREA" section of several lines is kept whole).
Known knownSection(std::string_view line) {
    if (isAreaHeaderLine(line))
        return line.find('~') != std::string_view::npos ? Known::Area : Known::None;
    static constexpr std::pair<std::string_view, Known> kHeaders[] = {
        {"#AREADATA", Known::AreaData}, {"#HELPS", Known::Helps},
        {"#MOBILES", Known::Mobiles},   {"#OBJECTS", Known::Objects},
        {"#ROOMS", Known::Rooms},       {"#RESETS", Known::Resets},
        {"#SHOPS", Known::Shops},       {"#SPECIALS", Known::Specials},
    };
    for (const auto& [header, known] : kHeaders)
        if (line == header)
            return known;
    return Known::None;
}

// Where kept sections go back, in the order the writer writes the known sections: "" (the
// file's start) for None, then the sections as listed in Known, then "#$".
constexpr int kAfterEndLine = static_cast<int>(Known::Specials) + 1;

std::string_view placeName(int place) {
    static constexpr std::string_view kNames[] = {"",         "#AREA",     "#AREADATA", "#HELPS",
                                                  "#MOBILES", "#OBJECTS",  "#ROOMS",    "#RESETS",
                                                  "#SHOPS",   "#SPECIALS", "#$"};
    return kNames[place];
}

std::string sectionName(std::string_view line, Known known) {
    if (known == Known::Area)
        return "#AREA";
    std::size_t end = line.find_first_of(" ~");
    return std::string(line.substr(0, end));
}

void readKnownSection(Known known, std::string_view headerLine, LineCursor& cursor,
                      AreaModel& model, ReadContext& context) {
    switch (known) {
    case Known::Area:
        readAreaHeaderLine(headerLine, model.header);
        context.recordRead();
        break;
    case Known::AreaData:
        readAreaDataSection(cursor, model, context);
        break;
    case Known::Helps:
        readHelpSection(cursor, model, context);
        break;
    case Known::Mobiles:
        readRecordSection(cursor, model.mobiles, model.keptMobiles,
                          model.fileSections.blankLinesEndingMobiles, context, "mobile",
                          readMobileRecord);
        break;
    case Known::Objects:
        readRecordSection(cursor, model.objects, model.keptObjects,
                          model.fileSections.blankLinesEndingObjects, context, "object",
                          readObjectRecord);
        break;
    case Known::Rooms:
        readRecordSection(cursor, model.rooms, model.keptRooms,
                          model.fileSections.blankLinesEndingRooms, context, "room",
                          readRoomRecord);
        break;
    case Known::Resets:
        readResetSection(cursor, model, context);
        break;
    case Known::Shops:
        readShopSection(cursor, model, context);
        break;
    case Known::Specials:
        readSpecialSection(cursor, model, context);
        break;
    case Known::None:
        break;
    }
}

} // namespace

LoadReport readArea(std::string_view text, AreaModel& model) {
    model.currentRoom = model.currentMobile = model.currentObject = -1;
    model.currentMobReset = model.currentGroundObjectReset = model.currentContainerReset = -1;
    model.currentDoorReset = model.currentRandomExitReset = -1;
    LoadReport report;
    LineNumbers lines(text);
    LineCursor cursor(text);
    // Where kept sections go back. It only moves forward, so kept sections stay in the order
    // they were read; and a kept second copy of a known section goes no earlier than the
    // first, which would otherwise be read in its place next time.
    int place = 0;
    bool seen[10] = {};
    bool anySection = false;
    while (!cursor.atEnd()) {
        std::string_view line = cursor.peek();
        if (line.empty()) {
            cursor.take();
            continue;
        }
        std::size_t start = cursor.offset();
        Known known = knownSection(line);
        // Of a section that stands twice, the first is read and the second kept.
        if (known != Known::None && !seen[static_cast<int>(known)]) {
            seen[static_cast<int>(known)] = true;
            anySection = true;
            model.fileSections.areaHeader = model.fileSections.areaHeader || known == Known::Area;
            model.fileSections.areaData = model.fileSections.areaData || known == Known::AreaData;
            std::string name = sectionName(line, known);
            report.sections.push_back({name, lines.at(start)});
            ReadContext context{&report, &lines, &report.sections.back()};
            cursor.take();
            readKnownSection(known, line, cursor, model, context);
            place = std::max(place, static_cast<int>(known));
            continue;
        }
        if (line == "#$") {
            anySection = true;
            cursor.take();
            place = kAfterEndLine;
            continue;
        }
        // A section this reader does not know, or lines outside any section: kept up to the
        // next section's header.
        bool header = isAnySectionHeader(line) || known != Known::None;
        anySection = anySection || header;
        cursor.take();
        while (!cursor.atEnd() && !isAnySectionHeader(cursor.peek()))
            cursor.take();
        std::string kept = keptText(text.substr(start, cursor.offset() - start));
        SectionReport section{header ? sectionName(line, Known::None) : std::string(),
                              lines.at(start)};
        section.linesKept = countLines(kept);
        section.keptWhole = header;
        if (!header)
            section.kept.push_back(
                {section.line, std::to_string(section.linesKept) +
                                   (section.linesKept == 1 ? " line" : " lines") +
                                   " outside any section"});
        report.sections.push_back(std::move(section));
        place = std::max(place, static_cast<int>(known));
        model.keptSections.push_back({std::string(placeName(place)), std::move(kept)});
    }
    report.noSectionHeader = !anySection;
    model.fileSections.fromFile = model.fileSections.fromFile || anySection;
    return report;
}

bool isEmptyArea(const AreaModel& model) {
    static const AreaModel nothing;
    return samePartsOf(model, nothing) && model.keptSections.empty() && model.keptMobiles.empty() &&
           model.keptObjects.empty() && model.keptRooms.empty() &&
           model.unreadAreaDataLines.empty() && model.unreadResetLines.empty() &&
           model.unreadShopLines.empty() && model.unreadSpecialLines.empty();
}

LoadResult openAreaFile(const std::string& path, AreaModel& model) {
    LoadResult loaded = loadAreaText(path);
    if (!loaded.ok)
        return loaded;
    AreaModel fresh;
    LoadReport report = readArea(loaded.text, fresh);
    report.notes.insert(report.notes.begin(), loaded.report.notes.begin(),
                        loaded.report.notes.end());
    loaded.report = std::move(report);
    fresh.sortByVnumText();
    fresh.currentRoom = fresh.rooms.empty() ? -1 : 0;
    model = std::move(fresh);
    std::string().swap(loaded.text); // read already; a large area need not be held twice
    return loaded;
}

LoadReport replaceAreaFromText(std::string_view text, AreaModel& model) {
    model.clear();
    LoadReport report = readArea(detail::withCrLfLineEnds(text), model);
    model.sortByVnumText();
    return report;
}

} // namespace area
