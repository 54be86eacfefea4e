#pragma once

#include "core/convert/Conversion.h"

#include <QString>
#include <cstddef>
#include <string>

namespace area {

// True for a dialect whose files are offered for conversion: another game's, told by its
// signs (a file whose signs say nothing is read as this game's own).
bool offersConversion(Dialect dialect);

// An area file's bytes and the dialect its signs tell.
struct ForeignFile {
    bool read = false; // false: the file could not be read (the open says why)
    std::string bytes;
    Dialect dialect = Dialect::Native;
};
ForeignFile readForeignFile(const QString& path);

// What the area files of a game folder (those its area.lst names, else every .are file) or
// of an area list are written in.
struct FolderDialects {
    std::size_t files = 0;               // area files read
    std::size_t foreign = 0;             // of them, in another game's dialect
    Dialect commonest = Dialect::Native; // the commonest of those dialects
};
FolderDialects folderDialects(const QString& folderOrList);

// Where a converted area is proposed to be saved: beside its source, "name-converted.are".
QString proposedConvertedFile(const QString& source);
// Where a converted folder goes: beside it, "name-converted" (the folder of an area list).
QString proposedConvertedFolder(const QString& folderOrList);

} // namespace area
