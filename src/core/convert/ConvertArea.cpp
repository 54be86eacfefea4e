/*
 * Converts one area file's bytes into the model. The text is normalized first. It is then either
 * read by a dialect-specific reader and built through buildArea, or, when no dialect was found,
 * read as this game's own format and stripped of everything that reading kept unread. Native input
 * is refused before any reading. A result with no rooms and no helps is refused with an error. On
 * success the records are sorted and the first room is selected.
 */
#include "core/convert/AreaBuilder.h"
#include "core/convert/Conversion.h"
#include "core/convert/SourceArea.h"
#include "core/format/AreaReader.h"

namespace area {

namespace {

// A file without any sign of its game is read as this game's own format (whose room, reset,
// special and help layouts the others share); whatever that reading keeps unread is dropped
// and named, so the result holds nothing unread.
ConversionResult readUndetermined(std::string_view text) {
    ConversionResult result;
    ConversionReport& report = result.report;
    report.dialect = Dialect::Undetermined;
    // Each item the load kept without reading becomes a Dropped entry under the area kind, named
    // by its section header, or "text" when the section has none, and carrying its line number.
    const LoadReport load = readArea(text, result.model);
    report.entries.push_back({ReportAction::Note, ConvertedKind::Area, "", "dialect", "",
                              "not determined: read as this game's format", 0});
    for (const SectionReport& s : load.sections)
        for (const KeptItem& k : s.kept)
            report.entries.push_back({ReportAction::Dropped, ConvertedKind::Area, "",
                                      s.header.empty() ? "text" : s.header, k.what,
                                      "could not be read", k.line});
    AreaModel& m = result.model;
    m.keptSections.clear();
    m.keptMobiles.clear();
    m.keptObjects.clear();
    m.keptRooms.clear();
    m.unreadAreaDataLines.clear();
    m.unreadResetLines.clear();
    m.unreadShopLines.clear();
    m.unreadSpecialLines.clear();
    // One generic lambda serves mobiles, objects and rooms, since it only touches the four members
    // they share.
    auto plain = [](auto& records) {
        for (auto& r : records) {
            r.unread.clear();
            r.keptLines.clear();
            r.source.clear();
            r.blankLinesBefore = -1;
        }
    };
    plain(m.mobiles);
    plain(m.objects);
    plain(m.rooms);
    for (MobReset& r : m.mobResets) {
        r.unread.clear();
        r.line.clear();
        for (EquipReset& e : r.equipment)
            e.line.clear();
    }
    for (auto* list : {&m.groundObjectResets, &m.containerResets})
        for (GroundObjectReset& r : *list)
            r.line.clear();
    for (DoorReset& r : m.doorResets)
        r.line.clear();
    for (RandomExitReset& r : m.randomExitResets)
        r.line.clear();
    for (Special& s : m.specials)
        s.line.clear();
    m.fileSections = FileSections{};
    // Read and converted are set to the same n because this path keeps every record it read.
    auto set = [&](ConvertedKind k, std::size_t n) {
        report.counts[static_cast<std::size_t>(k)] = {n, n};
    };
    set(ConvertedKind::Help, m.helps.size());
    set(ConvertedKind::Mobile, m.mobiles.size());
    set(ConvertedKind::Object, m.objects.size());
    set(ConvertedKind::Room, m.rooms.size());
    // Every reset record counts once, and a mob reset also counts each of its equipment resets:
    // e.g. 2 ground, 1 door and one mob reset with 3 equipment give 2 + 1 + 4 = 7.
    std::size_t resets = m.groundObjectResets.size() + m.containerResets.size() +
                         m.doorResets.size() + m.randomExitResets.size();
    for (const MobReset& r : m.mobResets)
        resets += 1 + r.equipment.size();
    set(ConvertedKind::Reset, resets);
    set(ConvertedKind::Shop, m.shops.size());
    set(ConvertedKind::Special, m.specials.size());
    return result;
}

} // namespace

ConversionResult convertArea(std::string_view bytes, Dialect dialect) {
    ConversionResult result;
    result.report.dialect = dialect;
    if (dialect == Dialect::Native) {
        result.error = "already in this game's format";
        return result;
    }
    // Both paths read the normalized text, never the raw bytes.
    const std::string text = normalizeAreaText(bytes);
    if (dialect == Dialect::Undetermined) {
        result = readUndetermined(text);
    } else {
        convert::SourceArea source;
        switch (dialect) {
        case Dialect::Rom:
            source = convert::readRomOrMerc(text, convert::Family::Rom);
            break;
        case Dialect::Merc:
        // An undecided ROM-or-Merc file is read with the Merc family.
        case Dialect::RomOrMerc:
            source = convert::readRomOrMerc(text, convert::Family::Merc);
            break;
        case Dialect::Smaug:
            source = convert::readSmaugLines(text, false);
            break;
        case Dialect::SmaugVariant:
            source = convert::readSmaugLines(text, true);
            break;
        // Reached by SmaugFuss and by any dialect not listed above.
        default:
            source = convert::readSmaugFuss(text);
            break;
        }
        // Stops before buildArea when the source reader found nothing; the check below catches the
        // undetermined path and builds that come out empty.
        if (source.rooms.empty() && source.helps.empty()) {
            result.error = "no rooms and no helps in it: nothing to convert";
            return result;
        }
        result.model = convert::buildArea(source, result.report);
    }
    if (result.model.rooms.empty() && result.model.helps.empty()) {
        result.error = "no rooms and no helps in it: nothing to convert";
        // The model is emptied so a refused result carries no partial data.
        result.model = AreaModel{};
        return result;
    }
    result.model.sortByVnumText();
    // After sorting, the first room is current; -1 marks a model holding only helps.
    result.model.currentRoom = result.model.rooms.empty() ? -1 : 0;
    result.ok = true;
    return result;
}

} // namespace area
