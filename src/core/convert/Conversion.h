#pragma once

// Areas of the related codebases (ROM 2.4, Merc 2.1, SMAUG in its line layout, stock or
// modified, and SmaugFUSS's keyword layout) turned into this game's records. A number is
// never copied from one game to the other: each source value is decoded to what it means in
// its own game and that meaning is mapped. Whatever has no counterpart, was guessed, or had to
// be filled in is named in the report, record by record.

#include "core/format/AreaWriter.h"
#include "core/model/AreaModel.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace area {

enum class Dialect {
    Undetermined, // no sign of any game: read as this game's own format, and said so
    Native,       // this game's own format: nothing to convert
    Rom,          // ROM 2.4
    Merc,         // Merc 2.1
    RomOrMerc,    // helps only, which ROM and Merc write alike
    Smaug,        // SMAUG's line layout, stock
    SmaugVariant, // SMAUG's line layout as the modified codebase writes it
    SmaugFuss,    // SmaugFUSS's keyword layout (#FUSSAREA)
};

// "ROM 2.4", "Merc 2.1", "SMAUG", "SMAUG (modified)", "SmaugFUSS", "ROM or Merc",
// "this game's format", "not determined".
std::string_view dialectName(Dialect dialect);

// The word `--from` takes for a dialect ("rom", "merc", "smaug", "fuss"), and back. "smaug"
// stands for both SMAUG line layouts; the file tells which.
std::string_view dialectOptionName(Dialect dialect);
std::optional<Dialect> dialectFromOptionName(std::string_view word);

// What the file's own signs say it is (the first matching sign wins). Reads raw bytes as they
// stand in the file (any line ends).
Dialect detectDialect(std::string_view bytes);

// True for the dialects convertArea converts (every one but Native).
bool isConvertible(Dialect dialect);

// The kinds of record a report entry can be about.
enum class ConvertedKind {
    Area, // the header, the file's own sections, anything not in a record
    Help,
    Mobile,
    Object,
    Room,
    Reset,
    Shop,
    Special,
};
inline constexpr std::size_t kConvertedKindCount = 8;
// "area", "help", "mobile", "object", "room", "reset", "shop", "special".
std::string_view convertedKindName(ConvertedKind kind);

enum class ReportAction {
    Dropped,   // the source field has no counterpart here: lost, with its value
    Guessed,   // mapped by nearest meaning (a race, a liquid, a merged sector)
    Defaulted, // this game needs it and the source had none: the default was put in
    Note,      // anything else worth telling (the dialect could not be determined ...)
};
// "dropped", "guessed", "defaulted", "note".
std::string_view reportActionName(ReportAction action);

struct ReportEntry {
    ReportAction action = ReportAction::Note;
    ConvertedKind kind = ConvertedKind::Area;
    std::string vnum;     // of the record ("" for the area; a help's keywords)
    std::string field;    // "act flags", "hit dice", "race"
    std::string value;    // the source's value, as it stood ("ACT_PET", "3d8+100", "Vampire")
    std::string what;     // what happened: "no counterpart", "taken as Mobile (22)"
    std::size_t line = 0; // 1-based line of the record in the source, 0 when not known
};

struct KindCount {
    std::size_t read = 0;      // records of the source
    std::size_t converted = 0; // records made here
};

struct ConversionReport {
    Dialect dialect = Dialect::Undetermined;
    std::vector<ReportEntry> entries; // in source order
    std::array<KindCount, kConvertedKindCount> counts{};

    const KindCount& count(ConvertedKind kind) const {
        return counts[static_cast<std::size_t>(kind)];
    }
    // Entries of one action about one kind of record.
    std::size_t countOf(ReportAction action, ConvertedKind kind) const;
};

struct ConversionResult {
    bool ok = false;
    // Why nothing was converted when !ok, one line: "already in this game's format", "no
    // rooms and no helps in it: nothing to convert".
    std::string error;
    AreaModel model; // sorted by vnum text, as an opened file is; nothing kept unread
    ConversionReport report;
};

// Converts the bytes of one area file as the given dialect (detectDialect's, or the user's).
ConversionResult convertArea(std::string_view bytes, Dialect dialect);

// The dialect to convert bytes as: the file's own signs, or the user's choice made exact by
// them (the user's "smaug" is the modified layout when the file shows it). A file in this
// game's own format stays Native whatever was chosen.
Dialect dialectToConvert(std::string_view bytes, std::optional<Dialect> chosen);

// The whole report as JSON (UTF-8): dialect, counts per kind, and every entry.
std::string reportToJson(const ConversionReport& report, std::string_view sourceName = {});

// What areatool prints on standard error: records converted per kind, entries per action and
// kind, then the first `detailLines` entries, one a line.
std::string reportSummary(const ConversionReport& report, std::size_t detailLines = 10);

// One entry as a line of text: "mobile #3001: act flags ACT_PET: dropped (no counterpart)".
std::string reportEntryText(const ReportEntry& entry);

// ---- a whole game folder ----

struct WorldConversionOptions {
    std::optional<Dialect> from; // every file read as this dialect; none: each file's own signs
    LineEnds lineEnds = LineEnds::Dos;
    bool writeReports = false; // a NAME.are.json report beside each converted file
    unsigned threads = 0;      // 0: one per core
};

struct FileConversion {
    std::string fileName; // as the area list names it, or the file's name in the folder
    std::string path;     // where it was read from
    std::string outPath;  // where the converted file was written ("" when it was not)
    bool converted = false;
    bool refused = false; // not converted by choice (already this game's, nothing to convert)
    std::string error;    // why it was not converted (refused, unreadable, unwritable)
    ConversionReport report;
};

struct WorldConversionResult {
    bool ok = false; // false: no world at all (no such folder ...), or cancelled
    bool cancelled = false;
    std::string error;                 // why, when !ok
    std::vector<FileConversion> files; // in the area list's order, or by name
    std::vector<std::string> missing;  // files the area list names that are not there
    bool areaListWritten = false;      // an area.lst was read and written to the output
    // Every file's record counts added up (the entries stay with each file).
    ConversionReport total;
};

// Called after each file: files done, files in all, and the file just done. Calls come from
// the worker threads, one at a time.
using ConversionProgress =
    std::function<void(std::size_t done, std::size_t total, const std::string& fileName)>;

// Converts every area of a game folder (the files its area.lst names, else every .are file)
// into `outDir` (made when missing), in parallel, with an area.lst naming the converted files
// when the folder had one. Stops between files once `cancel` is set; files already written
// stay. `dir` may also name an area list.
WorldConversionResult convertWorld(const std::string& dir, const std::string& outDir,
                                   const WorldConversionOptions& options = {},
                                   const ConversionProgress& progress = {},
                                   const std::atomic<bool>* cancel = nullptr);

// One paragraph for the world: files converted, refused and failed; records per kind.
std::string worldSummary(const WorldConversionResult& result, std::size_t detailLines = 10);

} // namespace area
