#pragma once

#include "gui/app/PanelKind.h"

class QWidget;

namespace area {

class Interaction;
class Panel;
struct Session;

// What a panel may ask of the main window that hosts it.
class Shell {
  public:
    virtual ~Shell() = default;

    virtual Session& session() = 0;
    // Message boxes, questions and file dialogs; never QMessageBox directly, so tests can
    // answer them.
    virtual Interaction& interaction() = 0;
    // The window that modal dialogs of a panel are centred on.
    virtual QWidget* dialogParent() = 0;

    // The full switch of the Workflow and Tools menus: store the current panel's pending
    // edits, close it, reset the room/mobile/object selection, show a new panel of `kind` and
    // remember that closing should ask about saving. Safe to call from a slot of the current
    // panel: the old panel is deleted later, by the event loop.
    virtual void showPanel(PanelKind kind) = 0;
    // The panel on show, or nullptr.
    virtual Panel* currentPanel() const = 0;
    // Asks the current panel to write its pending edits into the model.
    virtual void storePendingEdits() = 0;
};

} // namespace area
