#pragma once

#include "core/format/LoadReport.h"
#include "core/model/AreaModel.h"

#include <string>
#include <string_view>

namespace area {

struct LoadResult {
    bool ok = false;
    std::string text; // normalized text: TABs as blanks, no trailing blanks, CR LF after every line
    std::string error; // why the file could not be read, when !ok
    LoadReport report; // what was read and what was kept unread, when ok
};

// Reads a file and normalizes it. A file that cannot be opened is an error, not an empty text.
// Lines may end in CR LF, LF or CR alone; a note in the result's report says when CR alone
// was seen.
LoadResult loadAreaText(const std::string& path);

// The loader's work on a file's bytes already in memory: a UTF-8 byte-order mark at the
// start is read past (the game reads its files as Windows-1252, so it is not saved again),
// then the text is normalized; `report` gets a note for the mark and for lines ending in CR
// alone.
std::string normalizeFileText(std::string raw, LoadReport& report);

// The loader's normalization on text already in memory (CR LF, LF or CR line ends).
std::string normalizeAreaText(std::string_view raw);
// True when normalizeAreaText would give the text back unchanged (as this program saves it).
bool isNormalizedAreaText(std::string_view text);
// True when the text has a CR that does not end a CR LF pair (read as a line end).
bool hasLoneCarriageReturn(std::string_view raw);

// Reads normalized text section by section, appending to the model; what no field takes is
// kept in the model to be written back where it stood. The caller clears the model first;
// readArea does not sort.
LoadReport readArea(std::string_view text, AreaModel& model);

// True when the model holds nothing a file could have given it.
bool isEmptyArea(const AreaModel& model);

// What File > Open does: clear, load, read, sort by vnum text, select the first room.
// On failure the model is left untouched and the reason is returned. The result's text is
// not kept (the model holds what was read).
LoadResult openAreaFile(const std::string& path, AreaModel& model);

// What the text editor's Export does: clear, read the text as it stands, sort.
LoadReport replaceAreaFromText(std::string_view text, AreaModel& model);

} // namespace area
