#pragma once

#include "gui/app/PanelRegistry.h"
#include "gui/base/PanelKind.h"

#include <QWidget>

class QLabel;
class QStackedLayout;

namespace area {

class Panel;
class Shell;

// The main window's centre: the one panel on show, or a hint when there is none. It makes
// panels from the registered factories and takes them down; what to show when is the
// shell's decision.
class PanelHost : public QWidget {
    Q_OBJECT

  public:
    PanelHost(Shell& shell, PanelFactories panels, QWidget* parent = nullptr);
    // Deletes the panel on show at once: it holds a Shell& to the window that is closing.
    ~PanelHost() override;

    bool has(PanelKind kind) const { return panels_.count(kind) != 0; }
    Panel* current() const { return panel_; }

    // Creates and shows a new panel of `kind`, when one is registered.
    void openPanel(PanelKind kind);
    // Closes the panel on show without storing anything; it is deleted by the event loop.
    void closePanel();
    // A new panel of the kind on show, for a model changed behind its back (undo, redo).
    // The Explorer keeps its page: it reads the model afresh at each command.
    void reopenPanel();
    // Asks the panel on show to write its pending edits into the model.
    void storePendingEdits();

  signals:
    // A new panel is on show (the world's wiring adds its commands to its list).
    void panelOpened(area::Panel* panel);

  private:
    Shell& shell_;
    PanelFactories panels_;
    Panel* panel_ = nullptr;
    QStackedLayout* layout_ = nullptr;
    QLabel* emptyHint_ = nullptr;
};

} // namespace area
