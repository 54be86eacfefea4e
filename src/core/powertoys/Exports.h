#pragma once

// The two side exports of the Power toys: a mob program skeleton with one empty program per
// mobile, and a comma-separated table of the objects for balancing. The texts are built
// here; writing them goes through writeExportFile, which says when it failed.

#include "core/model/AreaModel.h"

#include <string>

namespace area {

inline constexpr const char* kSkeletonFileName = "mobskeleton.txt";
inline constexpr const char* kObjectsFileName = "objects.csv";

// "*3001 = the guard", "begin 3001", ... "end 3001" per mobile, then CR LF and "S" (no line
// break after it). CR LF line ends.
std::string mobSkeletonText(const AreaModel& model);

// The header line and one line of ten fields per object, each line ending in "," and CR LF.
std::string objectsCsvText(const AreaModel& model);

// The Wear column of one object: the words of its set wear bits ("Finger" then "Neck "...).
std::string wearWords(const std::string& wearFlags);

struct ExportResult {
    bool ok = false;
    std::string path;  // the file written, or the one that could not be
    std::string error; // names the file and the reason when !ok
};

// Replaces the file at `path` with `text` (through a temporary file beside it, so a failure
// leaves an old export whole).
ExportResult writeExportFile(const std::string& path, const std::string& text);

// Where an export lands: `name` in the folder of the area file, or in the working folder
// when the area has no file yet.
std::string exportPath(const std::string& areaFile, const std::string& name);

} // namespace area
