#pragma once

#include "core/format/AreaWriter.h"
#include "core/format/LoadReport.h"
#include "gui/app/PanelRegistry.h"
#include "gui/app/Shell.h"

#include <QMainWindow>
#include <map>
#include <memory>

class QLabel;
class QMenu;
class QStackedLayout;

namespace area {

struct AreaModel;
class Document;
class CheckWindow;
class TextEditorWindow;

// The program's frame: the menu, the one panel on show, the file commands and the text
// editor window. The only place that opens and saves area files.
class MainWindow : public QMainWindow, public Shell {
    Q_OBJECT

  public:
    MainWindow(Session& session, Interaction& interaction,
               PanelFactories panels = registeredPanels(), QWidget* parent = nullptr);
    ~MainWindow() override;

    // Start-up: opens `path` as File > Open does; with no path, or when it cannot be read,
    // starts as after File > New.
    void start(const QString& path = {});

    // Shell
    Session& session() override { return session_; }
    Document& document() override { return *document_; }
    Interaction& interaction() override { return interaction_; }
    QWidget* dialogParent() override { return this; }
    void showPanel(PanelKind kind) override;
    Panel* currentPanel() const override { return panel_; }
    void storePendingEdits() override;

    // The menu commands. New and the opening commands first ask about unsaved changes.
    void newArea();
    void openWithDialog();
    void openRecent(const QString& path);
    // Opens the file without a dialog or question. On failure shows why and keeps the
    // current area.
    bool openArea(const QString& path);
    // File > Save: the current file in the line ends it was read in; a new area goes through
    // Save as (Dos style). True when the file was written.
    bool save();
    // Save as (Dos style) and Save as (Unix style). True when the file was written.
    bool saveAs(LineEnds lineEnds);
    void undo();
    void redo();
    // Stores the panel's pending edits; when the area then differs from its file, asks
    // "Do you want to save changes?". True when the caller may go on (saved, or No).
    bool maybeSave();
    void showExplorer();
    void showTextEditor();
    // Tools > Check area: the check's findings in their own window, refreshed on opening.
    void showCheckWindow();
    void showCredits();
    void openBuilderGuide();

    bool hasPanel(PanelKind kind) const { return panels_.count(kind) != 0; }
    TextEditorWindow* textEditor() const { return textEditor_.get(); }
    CheckWindow* checkWindow() const { return checkWindow_; }
    // The file last opened or saved, empty for a new area.
    const QString& currentFile() const override { return currentFile_; }
    // The line ends File > Save writes.
    LineEnds currentLineEnds() const { return lineEnds_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    std::map<std::type_index, std::shared_ptr<void>>& editorStates() override {
        return editorStates_;
    }
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildMenus();
    void buildEditMenu();
    void fillRecentMenu();
    void refreshHistoryActions();
    void updateTitle();
    // Undo and redo change the model behind the panel's back: show it afresh.
    void reloadPanel();
    // Closes the panel on show without storing anything; it is deleted by the event loop.
    void closePanel();
    // Creates and shows a new panel of `kind`, when one is registered.
    void createPanel(PanelKind kind);
    // Takes a freshly read area as the session's area and shows the room panel on it.
    void installArea(AreaModel&& area);
    bool writeTo(const QString& path, LineEnds lineEnds);
    bool nothingToSave();
    void setCurrentFile(const QString& path);
    void importIntoEditor();
    void exportFromEditor();
    // A fresh history (New, Open) on the session's load report.
    void startHistory();
    // Puts the load report of the history's current point in force.
    void followReportToHistory();

    Session& session_;
    Interaction& interaction_;
    PanelFactories panels_;
    Panel* panel_ = nullptr;
    QWidget* panelHost_ = nullptr;
    QStackedLayout* hostLayout_ = nullptr;
    QLabel* emptyHint_ = nullptr;
    QLabel* fileLabel_ = nullptr;
    QString currentFile_;
    LineEnds lineEnds_ = LineEnds::Dos;
    Document* document_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    std::map<std::type_index, std::shared_ptr<void>> editorStates_;
    std::unique_ptr<TextEditorWindow> textEditor_;
    // Made on first use; a child window, so closing the main window ends the program.
    CheckWindow* checkWindow_ = nullptr;
    // The load report each point of the history stands on, by undo index: the opened file's
    // at 0, an export's at the index after its step; undo and redo follow them.
    std::map<int, LoadReport> reportsByStep_;
    int reportInForce_ = 0;
};

} // namespace area
