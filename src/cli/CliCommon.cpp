/*
 * Shared input and output for the command-line subcommands. Loading reads a path through the area
 * loader, or reads standard input through the same normalizing and section reading, then prints
 * the report summary unless quiet. Any read error ends the command through failCommand. Writing
 * hands text through a piece callback, either to saveAtomically for a path or straight to stdout
 * for "-". Before a path is read, tidyAfterStoppedSaves clears what an interrupted save left
 * beside it.
 */
#include "cli/CliCommon.h"

#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"
#include "core/format/FileRead.h"
#include "core/format/SaveLeftovers.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <unistd.h>

namespace area::cli {

namespace {

// Standard input whole; fails the command for a device (< /dev/zero) or endless input.
std::string readStandardInput() {
    FileReadResult read = readWholeStream(STDIN_FILENO, "standard input");
    if (!read.ok)
        failCommand(read.error);
    return std::move(read.bytes);
}

// The reader's and writer's messages usually name the file already.
std::string aboutFile(const std::string& path, const std::string& error) {
    // Example: with path "x.are", the error "x.are: bad header" is returned as is, while
    // "permission denied" becomes "x.are: permission denied".
    if (error.find(path) != std::string::npos)
        return error;
    return path + ": " + error;
}

// A plain process-wide flag, false until setQuiet changes it. printSummary and isQuiet read it.
bool quietReports = false;

void printSummary(const std::string& path, const LoadReport& report) {
    // An empty summary prints nothing, even when not quiet. Standard input is named as such rather
    // than "-".
    std::string summary = report.summary();
    if (!quietReports && !summary.empty())
        std::cerr << "areatool: " << (path == kStdStream ? "standard input" : path) << ": "
                  << summary << std::endl;
}

// Text handed on a piece at a time, to a file (atomically, beside the target) or, for "-", to
// standard output; fails the command when it cannot be written.
void writePieces(const std::string& path, const TextPieces& produce) {
    if (path != kStdStream) {
        const SaveResult result = saveAtomically(path, produce);
        if (!result.ok)
            failCommand(aboutFile(path, result.error));
        return;
    }
    // Flushing std::cout first keeps text already sent through it ahead of the bytes written with
    // fwrite.
    std::cout.flush();
    // The sink reports a short fwrite as false, and produce passes that back as a failed write.
    const bool written = produce([](std::string_view piece) {
        return std::fwrite(piece.data(), 1, piece.size(), stdout) == piece.size();
    });
    // fflush is checked too, because bytes still buffered can fail only when they are pushed out.
    // The message uses errno as set by the failing call.
    if (!written || std::fflush(stdout) != 0)
        failCommand(std::string("standard output: ") + std::strerror(errno));
}

} // namespace

void tidyAfterStoppedSaves(const std::string& path) {
    const SaveLeftovers found = tidySaveLeftovers(path);
    for (const std::string& removed : found.removed)
        std::cerr << "areatool: " << path << ": removed " << removed
                  << ", left by a save that was stopped" << std::endl;
    for (const std::string& copy : found.restoreCopies)
        std::cerr << "areatool: " << path
                  << ": a save was stopped part way and the file may be cut short; its old "
                     "content is kept in "
                  << copy << std::endl;
}

void setQuiet(bool quiet) {
    quietReports = quiet;
}

bool isQuiet() {
    return quietReports;
}

void failCommand(const std::string& message) {
    std::cerr << "areatool: " << message << std::endl;
    throw CLI::RuntimeError(1);
}

// For "-", this does by hand what openAreaFile does for a path: normalize the bytes, read the
// sections, then sort by vnum text.
AreaModel loadArea(const std::string& path, LoadReport* report) {
    AreaModel model;
    LoadReport read;
    if (path == kStdStream) {
        std::string raw = readStandardInput();
        model.clear();
        LoadReport notes;
        read = readArea(normalizeFileText(std::move(raw), notes), model);
        // The normalizer's notes go ahead of the reader's, so the report lists them in the order
        // they arose.
        read.notes.insert(read.notes.begin(), notes.notes.begin(), notes.notes.end());
        model.sortByVnumText();
    } else {
        tidyAfterStoppedSaves(path);
        LoadResult result = openAreaFile(path, model);
        if (!result.ok)
            failCommand(aboutFile(path, result.error));
        read = std::move(result.report);
    }
    printSummary(path, read);
    if (report)
        *report = std::move(read);
    return model;
}

// Both branches produce normalized text, and one readArea call then reads it. The text is kept
// beside the model, and the sort runs on the model only.
LoadedArea loadAreaAndText(const std::string& path) {
    LoadedArea loaded;
    if (path == kStdStream) {
        loaded.text = normalizeFileText(readStandardInput(), loaded.report);
    } else {
        tidyAfterStoppedSaves(path);
        LoadResult result = loadAreaText(path);
        if (!result.ok)
            failCommand(aboutFile(path, result.error));
        loaded.text = std::move(result.text);
        loaded.report = std::move(result.report);
    }
    LoadReport read = readArea(loaded.text, loaded.model);
    // As in loadArea, the notes from normalizing come first, and the reader's report then replaces
    // loaded.report.
    read.notes.insert(read.notes.begin(), loaded.report.notes.begin(), loaded.report.notes.end());
    loaded.report = std::move(read);
    loaded.model.sortByVnumText();
    printSummary(path, loaded.report);
    return loaded;
}

std::string readInputText(const std::string& path) {
    if (path == kStdStream) {
        LoadReport notes;
        return normalizeFileText(readStandardInput(), notes);
    }
    LoadResult result = loadAreaText(path);
    if (!result.ok)
        failCommand(aboutFile(path, result.error));
    return std::move(result.text);
}

void writeOutput(const std::string& path, std::string_view bytes) {
    // The bytes go to the sink as a single piece. The view refers to the caller's bytes, which
    // outlive this synchronous call.
    writePieces(path, [bytes](const PieceSink& put) { return put(bytes); });
}

void writeAreaOutput(const std::string& path, AreaModel& model, bool unixLineEnds) {
    // Without --unix, the area is written with CR LF line ends.
    const LineEnds lineEnds = unixLineEnds ? LineEnds::Unix : LineEnds::Dos;
    writePieces(path,
                [&](const PieceSink& put) { return writeAreaInPieces(model, lineEnds, put); });
}

} // namespace area::cli
