#pragma once

// Stand-in panels that record what the shell asks of them, for testing the panel host
// without the real editors.

#include "core/Session.h"
#include "gui/app/PanelRegistry.h"
#include "gui/base/Document.h"
#include "gui/base/Panel.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <vector>

namespace area::test {

struct PanelLog {
    struct Created {
        PanelKind kind;
        int room, mobile, object; // the selection the new panel found
    };
    std::vector<Created> created;
    std::vector<PanelKind> stored;
    // What a store does to the model, as a real panel would copy its fields.
    std::function<void(Session&)> onStore;
};

class FakePanel : public Panel {
    Q_OBJECT

  public:
    FakePanel(Shell& shell, PanelKind kind, PanelLog& log) : Panel(shell, kind), log_(log) {
        setObjectName(QStringLiteral("fakePanel"));
        const AreaModel& model = shell.session().model;
        log.created.push_back({kind, model.currentRoom, model.currentMobile, model.currentObject});
        // Like the Explorer's "edit" command: a panel that switches away from itself.
        auto* layout = new QVBoxLayout(this);
        auto* toRooms = new QPushButton(QStringLiteral("Rooms"), this);
        toRooms->setObjectName(QStringLiteral("switchToRooms"));
        layout->addWidget(toRooms);
        connect(toRooms, &QPushButton::clicked, this,
                [this] { this->shell().showPanel(PanelKind::Rooms); });
    }

    void storePendingEdits() override {
        log_.stored.push_back(kind());
        if (log_.onStore)
            document().edit(QStringLiteral("Fake store"), [this](EditRecorder& recorder) {
                recorder.touchModel();
                log_.onStore(session());
            });
    }

  private:
    PanelLog& log_;
};

inline PanelFactories fakePanels(PanelLog& log, std::vector<PanelKind> kinds) {
    PanelFactories factories;
    for (PanelKind kind : kinds)
        factories[kind] = [&log, kind](Shell& shell) -> Panel* {
            return new FakePanel(shell, kind, log);
        };
    return factories;
}

inline std::vector<PanelKind> allPanelKinds() {
    return {PanelKind::Rooms,         PanelKind::Mobiles,  PanelKind::Objects,  PanelKind::Resets,
            PanelKind::Miscellaneous, PanelKind::Explorer, PanelKind::PowerToys};
}

} // namespace area::test
