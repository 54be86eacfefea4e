#include "core/format/AreaWriter.h"

#include "core/format/AreaText.h"
#include "core/format/WriterSections.h"

namespace area {

using namespace detail;

namespace {

std::size_t unreadSize(const std::vector<UnreadLines>& unread) {
    std::size_t n = 0;
    for (const UnreadLines& lines : unread)
        n += lines.text.size();
    return n;
}

// A kept line is written with the record's changes merged in: at most both texts.
std::size_t keptLinesSize(const std::vector<KeptLine>& kept) {
    std::size_t n = 0;
    for (const KeptLine& line : kept)
        n += line.read.size() + line.written.size();
    return n;
}

std::size_t blankLinesSize(int blankLines) {
    return blankLines > 0 ? 2 * static_cast<std::size_t>(blankLines) : 0;
}

// What the reader kept, written as it stands (a record's kept text replaces the record's).
std::size_t keptSize(const AreaModel& model) {
    std::size_t n = 0;
    for (const KeptSection& s : model.keptSections)
        n += s.text.size();
    for (const auto* list : {&model.keptMobiles, &model.keptObjects, &model.keptRooms})
        for (const KeptRecord& r : *list)
            n += 2 + r.text.size() + blankLinesSize(r.blankLinesBefore);
    const FileSections& layout = model.fileSections;
    n += blankLinesSize(layout.blankLinesEndingMobiles) +
         blankLinesSize(layout.blankLinesEndingObjects) +
         blankLinesSize(layout.blankLinesEndingRooms);
    for (const auto* list : {&model.unreadAreaDataLines, &model.unreadResetLines,
                             &model.unreadShopLines, &model.unreadSpecialLines})
        n += unreadSize(*list);
    for (const Mobile& m : model.mobiles)
        n += m.source.size() + unreadSize(m.unread) + keptLinesSize(m.keptLines) +
             blankLinesSize(m.blankLinesBefore);
    for (const Object& o : model.objects)
        n += o.source.size() + unreadSize(o.unread) + keptLinesSize(o.keptLines) +
             blankLinesSize(o.blankLinesBefore);
    for (const Room& r : model.rooms)
        n += r.source.size() + unreadSize(r.unread) + keptLinesSize(r.keptLines) +
             blankLinesSize(r.blankLinesBefore);
    for (const MobReset& m : model.mobResets) {
        n += m.line.size() + unreadSize(m.unread);
        for (const EquipReset& e : m.equipment)
            n += e.line.size();
    }
    for (const auto* list : {&model.groundObjectResets, &model.containerResets})
        for (const GroundObjectReset& o : *list)
            n += o.line.size();
    for (const DoorReset& d : model.doorResets)
        n += d.line.size();
    for (const RandomExitReset& r : model.randomExitResets)
        n += r.line.size();
    return n;
}

// An upper bound of the text's size (texts plus the fixed parts of every line), so the
// text is built in one buffer and never copied while growing.
std::size_t estimateSize(const AreaModel& model) {
    std::size_t size = 1024 + model.header.levelRange.size() + model.header.creator.size() +
                       model.header.name.size() + model.areaData.seekerText.size() +
                       model.areaData.areaFlags.size() + model.areaData.planeNumber.size();
    auto extras = [](const std::vector<ExtraDescription>& list) {
        std::size_t n = 0;
        for (const ExtraDescription& e : list)
            n += 16 + e.keywords.size() + e.description.size();
        return n;
    };
    for (const HelpEntry& h : model.helps)
        size += 16 + h.level.size() + h.keywords.size() + h.text.size();
    for (const Mobile& m : model.mobiles) // with room for two regenerated flag texts
        size += 650 + m.vnum.size() + m.keywords.size() + m.shortDescription.size() +
                m.longDescription.size() + m.description.size() + m.alignment.size() +
                m.level.size() + m.sex.size() + m.spawnCondition.size() + m.spawnType.size() +
                m.spawnVnum.size() + m.spawnRoom.size() + m.spawnMessage.size() +
                m.legendTeam.size();
    for (const Object& o : model.objects) {
        size += 64 + o.vnum.size() + o.keywords.size() + o.shortDescription.size() +
                o.longDescription.size() + o.actionDescription.size() + o.itemType.size() +
                o.extraFlags.size() + o.wearFlags.size() + o.weight.size() + o.worth.size() +
                o.quality.size() + extras(o.extraDescriptions);
        for (const std::string& v : o.values)
            size += 1 + v.size();
        for (const Apply& a : o.applies)
            size += 8 + a.location.size() + a.modifier.size();
    }
    for (const Room& r : model.rooms) {
        size += 64 + r.vnum.size() + r.name.size() + r.description.size() + r.sector.size() +
                extras(r.extraDescriptions) + r.alignmentRestriction.size() +
                r.classRestriction.size() + 12 * 32; // regenerated flags: at most 32 values
        for (const Exit& e : r.exits)
            if (e.inUse())
                size += 32 + e.description.size() + e.keywords.size() + e.lockState.size() +
                        e.keyVnum.size() + e.toRoom.size();
    }
    for (const MobReset& m : model.mobResets) {
        size += 16 + m.mobVnum.size() + m.limit.size() + m.roomVnum.size() + m.comment.size();
        for (const EquipReset& e : m.equipment)
            size += 16 + e.objVnum.size() + e.wearLocation.size();
    }
    for (const auto* list : {&model.groundObjectResets, &model.containerResets})
        for (const GroundObjectReset& o : *list)
            size += 16 + o.objVnum.size() + o.targetVnum.size() + o.comment.size();
    for (const DoorReset& d : model.doorResets)
        size += 16 + d.roomVnum.size() + d.door.size() + d.state.size() + d.comment.size();
    for (const RandomExitReset& r : model.randomExitResets)
        size += 16 + r.roomVnum.size() + r.exitCount.size() + r.comment.size();
    for (const Shop& s : model.shops) {
        size += 32 + s.keeperVnum.size() + s.profitBuy.size() + s.profitSell.size() +
                s.openHour.size() + s.closeHour.size();
        for (const std::string& t : s.buyTypes)
            size += 1 + t.size();
    }
    for (const Special& s : model.specials)
        size += 8 + s.mobVnum.size() + s.specName.size() + s.line.size();
    size += keptSize(model);
    return size;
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

// Sections kept unread go back after the known section that stood before them.
void putKeptSections(const AreaModel& model, std::string_view after, TextOut& out) {
    for (const KeptSection& section : model.keptSections)
        if (section.afterSection == after)
            out.put(section.text);
}

std::string_view firstLine(std::string_view text) {
    std::string_view line = text.substr(0, text.find('\n'));
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

// A file of another game has its own "#AREA" section of several lines, kept whole; the
// model's header is then empty and is not written beside it. Not when a second copy of this
// game's one-line header was kept too: with the header left out, that copy would be read as
// the header next time and be gone from the kept text.
bool headerKeptWhole(const AreaModel& model) {
    if (!(model.header == AreaHeader{}))
        return false;
    bool keptWhole = false;
    for (const KeptSection& section : model.keptSections) {
        std::string_view line = firstLine(section.text);
        if (!isAreaHeaderLine(line))
            continue;
        if (line.find('~') != std::string_view::npos)
            return false;
        keptWhole = true;
    }
    return keptWhole;
}

// A section that is written only when it holds something is written empty when a second
// copy of it was kept: left out, the copy would be read in its place next time.
bool hasKeptCopyOf(const AreaModel& model, std::string_view header) {
    for (const KeptSection& section : model.keptSections)
        if (firstLine(section.text) == header)
            return true;
    return false;
}

// Which sections a save writes: every section the game expects, always; helps and shops
// when there is one (or a kept second copy of the section, which would otherwise be read in
// its place next time). Only the "#AREA" line gives way to another game's "#AREA" section
// kept whole, which would be read as a second header.
struct SectionsToWrite {
    bool header, helps, shops;
};

SectionsToWrite sectionsToWrite(const AreaModel& model) {
    SectionsToWrite out{};
    out.header = !headerKeptWhole(model);
    out.helps = hasKeptCopyOf(model, "#HELPS");
    out.shops = hasKeptCopyOf(model, "#SHOPS");
    return out;
}

} // namespace

namespace {

void writeSections(AreaModel& model, TextOut& out) {
    SectionsToWrite sections = sectionsToWrite(model);
    putKeptSections(model, "", out);
    if (sections.header)
        writeAreaHeader(model.header, out);
    putKeptSections(model, "#AREA", out);
    writeAreaData(model, out);
    putKeptSections(model, "#AREADATA", out);
    writeHelps(model.helps, sections.helps, out);
    putKeptSections(model, "#HELPS", out);
    writeMobiles(model, out);
    putKeptSections(model, "#MOBILES", out);
    writeObjects(model, out);
    putKeptSections(model, "#OBJECTS", out);
    writeRooms(model, out);
    putKeptSections(model, "#ROOMS", out);
    writeResets(model, out);
    putKeptSections(model, "#RESETS", out);
    writeShops(model, sections.shops, out);
    putKeptSections(model, "#SHOPS", out);
    out.endLine();
    writeSpecials(model, out);
    putKeptSections(model, "#SPECIALS", out);
    out.line("#$");
    putKeptSections(model, "#$", out);
}

} // namespace

std::string writeArea(AreaModel& model, LineEnds lineEnds) {
    TextOut out;
    out.text.reserve(estimateSize(model));
    writeSections(model, out);
    if (lineEnds == LineEnds::Unix)
        toUnixLineEnds(out.text);
    return std::move(out.text);
}

bool writeAreaInPieces(AreaModel& model, LineEnds lineEnds, const PieceSink& put) {
    TextOut out;
    // A piece ends after the record that fills it: room for one large record beyond it.
    out.text.reserve(TextOut::kPieceSize + TextOut::kPieceSize / 2);
    out.sink = [&](std::string& piece) {
        if (lineEnds == LineEnds::Unix)
            toUnixLineEnds(piece);
        return put(piece);
    };
    writeSections(model, out);
    return out.finish();
}

SaveResult saveAreaFile(AreaModel& model, const std::string& path, LineEnds lineEnds) {
    // Streamed to the file: a large area is never held twice, as model and as text.
    return saveAtomically(
        path, [&](const PieceSink& put) { return writeAreaInPieces(model, lineEnds, put); });
}

} // namespace area
