#pragma once

#include "core/model/AreaModel.h"

#include <functional>
#include <string>
#include <string_view>

namespace area {

enum class LineEnds { Dos, Unix };

// The whole area file as text. Normalizes a few fields of the model on the way (regenerated
// flag texts, "0" for empty lock states and key vnums, "-1" for empty wear locations).
std::string writeArea(AreaModel& model, LineEnds lineEnds);

// Takes one piece of a text being written; false when it could not be written.
using PieceSink = std::function<bool(std::string_view)>;

// The same text handed to `put` a piece at a time (whole lines, about a megabyte each), so
// that it is never held whole. Stops handing on pieces once `put` returns false, and then
// returns false.
bool writeAreaInPieces(AreaModel& model, LineEnds lineEnds, const PieceSink& put);

struct SaveResult {
    bool ok = false;
    std::string error; // names the reason when !ok
};

// Writes the bytes to a temporary file beside the target and renames it over the target,
// so a failed save leaves the old file whole. A target with several hard links is instead
// overwritten in place once the temporary file is written, so that every name sees the new
// text: its space reserved and its old content kept beside it first ("NAME.restore-XXXXXX"),
// put back on any failure. Ctrl+C, SIGTERM and SIGHUP during a save remove its temporary
// files before the process ends; see SaveLeftovers.h for what a kill leaves.
SaveResult saveTextAtomically(const std::string& path, std::string_view text);

// The same for a text produced a piece at a time: `produce` hands each piece in order to the
// function it is given, which returns false when the piece could not be written, and
// returns false when it could not produce or write the whole text.
using TextPieces = std::function<bool(const PieceSink& put)>;
SaveResult saveAtomically(const std::string& path, const TextPieces& produce);

// writeAreaInPieces into saveAtomically.
SaveResult saveAreaFile(AreaModel& model, const std::string& path, LineEnds lineEnds);

} // namespace area
