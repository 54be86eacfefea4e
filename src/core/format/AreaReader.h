#pragma once

#include "core/model/AreaModel.h"

#include <string>
#include <string_view>

namespace area {

struct LoadResult {
    bool ok = false;
    std::string text; // normalized text: TABs as blanks, no trailing blanks, CR LF after every line
    std::string error; // why the file could not be read, when !ok
};

// Reads a file and normalizes it. A file that cannot be opened is an error, not an empty text.
LoadResult loadAreaText(const std::string& path);

// The loader's normalization on text already in memory (CR LF or LF line ends).
std::string normalizeAreaText(std::string_view raw);

// Runs every section reader over normalized text, appending to the model. The caller clears
// the model first; readArea does not sort.
void readArea(std::string_view text, AreaModel& model);

// The section readers. Each finds its own section in the whole text and reads only inside it.
void readRooms(std::string_view text, AreaModel& model);
void readMobiles(std::string_view text, AreaModel& model);
void readObjects(std::string_view text, AreaModel& model);
void readMobResets(std::string_view text, AreaModel& model);
void readGroundObjectResets(std::string_view text, AreaModel& model);
void readContainerResets(std::string_view text, AreaModel& model);
void readDoorResets(std::string_view text, AreaModel& model);
void readRandomExitResets(std::string_view text, AreaModel& model);
void readAreaHeader(std::string_view text, AreaModel& model);
void readAreaData(std::string_view text, AreaModel& model);
void readHelps(std::string_view text, AreaModel& model);
void readShops(std::string_view text, AreaModel& model);
void readSpecials(std::string_view text, AreaModel& model);

// What File > Open does: clear, load, read, sort by vnum text, select the first room.
// On failure the model is left untouched and the reason is returned. The result's text is
// not kept (the model holds what was read).
LoadResult openAreaFile(const std::string& path, AreaModel& model);

// What the text editor's Export does: clear, read the text as it stands, sort.
void replaceAreaFromText(std::string_view text, AreaModel& model);

} // namespace area
