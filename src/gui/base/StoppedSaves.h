#pragma once

#include <QString>

namespace area {

class Interaction;

// Before a file is opened: removes the temporary files a save of it stopped by a kill left
// behind and says so, and for each copy of the content the file had before a save that was
// stopped part way asks whether to put it back (No deletes the copy).
void tidyStoppedSaves(Interaction& interaction, const QString& path);

} // namespace area
