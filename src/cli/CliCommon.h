#pragma once

#include "core/format/LoadReport.h"
#include "core/model/AreaModel.h"

#include <string>
#include <string_view>

namespace area::cli {

// The name standing for standard input or output in file arguments.
inline constexpr const char* kStdStream = "-";

// Prints "areatool: <message>" on standard error and ends the command with exit code 1.
[[noreturn]] void failCommand(const std::string& message);

// Set by -q: the load report's summary is not printed.
void setQuiet(bool quiet);
bool isQuiet();

// Removes what a save of the file stopped by a kill left beside it, and names on standard
// error what was removed and each copy of an old content that may have to be put back.
void tidyAfterStoppedSaves(const std::string& path);

// Loads an area the way File > Open does (loader, section readers, vnum-text sort). A path of
// "-" reads standard input. Fails the command when the input cannot be read. Prints the load
// report's summary on standard error (unless -q); `report` receives the whole report.
AreaModel loadArea(const std::string& path, LoadReport* report = nullptr);

// The area and the normalized text it was read from, for commands that point into the file.
// Loads as loadArea does and fails the command the same way.
struct LoadedArea {
    AreaModel model;
    std::string text;
    LoadReport report;
};
LoadedArea loadAreaAndText(const std::string& path);

// The bytes of a file, or of standard input for "-", as the loader normalizes them. Fails the
// command when they cannot be read.
std::string readInputText(const std::string& path);

// Writes bytes to a file (atomically, beside the target) or, for "-", to standard output.
// Fails the command when they cannot be written.
void writeOutput(const std::string& path, std::string_view bytes);

// Writes the area as the editor saves it, to a file or, for "-", to standard output, a piece
// at a time so the text is never held whole beside the model. Fails the command as
// writeOutput does.
void writeAreaOutput(const std::string& path, AreaModel& model, bool unixLineEnds);

} // namespace area::cli
