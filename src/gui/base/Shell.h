#pragma once

#include "core/check/OtherAreas.h"
#include "core/powertoys/VnumShift.h"
#include "gui/base/PanelKind.h"

#include <QString>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

class QWidget;

namespace area {

class Document;
class Interaction;
class Panel;
struct Session;

// What a panel may ask of the main window that hosts it.
class Shell {
  public:
    virtual ~Shell() = default;

    virtual Session& session() = 0;
    // Every change to the model goes through the document's edit(), which makes it undoable.
    virtual Document& document() = 0;
    // Message boxes, questions and file dialogs; never QMessageBox directly, so tests can
    // answer them.
    virtual Interaction& interaction() = 0;
    // The window that modal dialogs of a panel are centred on.
    virtual QWidget* dialogParent() = 0;
    // The area file last opened or saved, empty for a new area (and for hosts without files).
    virtual const QString& currentFile() const {
        static const QString none;
        return none;
    }

    // The full switch of the Workflow and Tools menus: store the current panel's pending
    // edits, close it, reset the room/mobile/object selection and show a new panel of `kind`.
    // Safe to call from a slot of the current
    // panel: the old panel is deleted later, by the event loop.
    virtual void showPanel(PanelKind kind) = 0;
    // The panel on show, or nullptr.
    virtual Panel* currentPanel() const = 0;
    // Asks the current panel to write its pending edits into the model.
    virtual void storePendingEdits() = 0;
    // The other areas of the open world as the area check sees them, for one check; null
    // when no world is open.
    virtual std::unique_ptr<OtherAreas> otherAreas() { return nullptr; }
    // The Explorer walked through an exit out of the area: a host holding the area of that
    // room shows the Explorer there, standing in it, and answers true.
    virtual bool walkInto(const std::string& roomVnum) {
        (void)roomVnum;
        return false;
    }

    // The Power toys' vnum shifter: a host with a world open shifts the area in the world, so
    // the references in the other areas follow (and answers true); false: the panel shifts
    // the area alone.
    virtual bool shiftVnumsInWorld() { return false; }

    // How a record panel's "Remove" went.
    enum class Removal {
        Plain,     // nothing names the record: the panel removes it as it always does
        Done,      // the host removed it, with the uses the builder chose
        Cancelled, // the builder kept it
    };
    // A record panel is about to remove the record at `index`: a host that sees others name
    // it asks what becomes of them and removes it all as one step.
    virtual Removal removeRecordInUse(VnumKind kind, int index) {
        (void)kind;
        (void)index;
        return Removal::Plain;
    }

    // What an editor keeps for the whole run, beyond the life of its panel (the room
    // editor's door template, say): one default-made object per type, made on first use.
    template <class State> State& editorState() {
        std::shared_ptr<void>& slot = editorStates()[std::type_index(typeid(State))];
        if (!slot)
            slot = std::make_shared<State>();
        return *static_cast<State*>(slot.get());
    }

  protected:
    virtual std::map<std::type_index, std::shared_ptr<void>>& editorStates() = 0;
};

} // namespace area
