#pragma once

#include <QString>

namespace area {

// Where "Save image" writes, for the name the dialog gave. A picture always goes to a
// ".png" file: a name without a suffix gets one; another suffix is refused, since the dialog
// only adds ".png" to a name without one (a typed "village.are" names the area, not a
// picture); an existing area file is never written over, whatever its name.
struct ImageFileChoice {
    QString path;             // the file to write, empty when refused
    QString refusal;          // why nothing is written, when refused
    bool suffixAdded = false; // the dialog asked about replacing another name than `path`
};
ImageFileChoice imageFileFor(const QString& chosen);

// Where the dialog opens: beside the area's file, named after it ("village.png"); empty for
// an area without a file.
QString imageStartPath(const QString& areaFile);

} // namespace area
