#include "gui/map/MapMemory.h"

#include "gui/base/Document.h"

#include <QObject>

namespace area {

namespace {

// Lives as a child of the document, so it goes with it.
class MapMemory : public QObject {
  public:
    explicit MapMemory(Document& document) : QObject(&document) {
        setObjectName(QStringLiteral("mapMemory"));
        connect(&document, &Document::areaReplaced, this, [this] { live.forget(); });
    }
    LiveLayout live;
};

} // namespace

LiveLayout& liveLayoutOf(Document& document) {
    for (QObject* child : document.children())
        if (auto* memory = dynamic_cast<MapMemory*>(child))
            return memory->live;
    return (new MapMemory(document))->live;
}

} // namespace area
