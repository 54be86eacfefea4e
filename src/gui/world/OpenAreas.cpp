/*
 * Turns the open areas' documents and names into the models and byte strings the world code takes,
 * and runs a world change as one linked step per area.
 */
#include "gui/world/OpenAreas.h"

#include "core/Session.h"
#include "gui/base/Document.h"
#include "gui/base/TextConvert.h"

namespace area {

std::vector<AreaModel*> OpenAreas::models() const {
    std::vector<AreaModel*> models;
    models.reserve(documents.size());
    for (Document* document : documents)
        models.push_back(&document->session().model);
    return models;
}

std::vector<std::string> OpenAreas::nameList() const {
    std::vector<std::string> list;
    list.reserve(names.size());
    for (const QString& name : names)
        list.push_back(toBytes(name));
    return list;
}

AreaModel& OpenAreas::currentModel() const {
    // current has to be a valid index into documents; it is not checked here.
    return documents[static_cast<std::size_t>(current)]->session().model;
}

void editAreas(const OpenAreas& areas, const QString& name, const std::vector<AreaShare>& shares) {
    // One LinkedStep is made for the change and handed to every area's step.
    auto link = std::make_shared<LinkedStep>();
    for (const AreaShare& share : shares) {
        const auto at = static_cast<std::size_t>(share.area);
        // Each step is named `name` and tagged with its area's name. The recorder lambda runs the
        // share's edit and always returns true.
        areas.documents[at]->editLinked(name, link, areas.names[at], [&](EditRecorder& recorder) {
            share.edit(recorder);
            return true;
        });
    }
}

} // namespace area
