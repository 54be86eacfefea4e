#pragma once

#include "gui/base/PanelKind.h"
#include "gui/base/Shell.h"

#include <QWidget>

namespace area {

// Base of every editor panel. A panel is created afresh each time the builder switches to it
// and deleted when another panel replaces it, so it keeps no state beyond its controls; the
// records live in the session's model, the selection in the model's current indices.
class Panel : public QWidget {
    Q_OBJECT

  public:
    Panel(Shell& shell, PanelKind kind, QWidget* parent = nullptr);

    PanelKind kind() const { return kind_; }

    // Writes the edit fields into the record at the current index (storeCurrentRoom and its
    // siblings). Called before a switch, a save, the Explorer and the text editor's import.
    // Must do nothing when the sequence is empty or the current index is -1, and must not
    // show anything. Panels that edit nothing keep the default.
    virtual void storePendingEdits() {}

    // Shows the record at `index` of the panel's sequence as if the builder had picked it in
    // the list. Panels without a list of records keep the default, which does nothing.
    virtual void selectRecord(int index) { (void)index; }

  protected:
    Shell& shell() const { return shell_; }
    Session& session() const { return shell_.session(); }
    // Every change a panel makes to the model goes through document().edit().
    Document& document() const { return shell_.document(); }
    Interaction& interaction() const { return shell_.interaction(); }

  private:
    Shell& shell_;
    PanelKind kind_;
};

} // namespace area
