#pragma once

#include "core/world/World.h"

#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace area {

class Document;
class EditRecorder;

// The areas a world change works on, in the world's order: every area of the open world, or
// the one area on show when no world is open (a world of one).
struct OpenAreas {
    std::vector<Document*> documents;
    std::vector<QString> names;
    int current = 0;

    std::vector<AreaModel*> models() const;
    std::vector<std::string> nameList() const;
    AreaModel& currentModel() const;
};

// One area's share of a world change: what its recorder runs.
struct AreaShare {
    int area = 0;
    std::function<void(EditRecorder&)> edit;
};

// Runs the shares as one change named `name`: each area records its own step, and undoing
// it in any of them undoes every share.
void editAreas(const OpenAreas& areas, const QString& name, const std::vector<AreaShare>& shares);

} // namespace area
