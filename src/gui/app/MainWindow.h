#pragma once

#include "core/format/AreaWriter.h"
#include "gui/app/PanelRegistry.h"
#include "gui/base/Shell.h"

#include <QMainWindow>
#include <memory>

class QLabel;

namespace area {

class AreaFile;
class ConvertCommands;
class Document;
class CheckWindow;
class HistoryActions;
class PanelHost;
class RecentFilesMenu;
class TextEditorWindow;
class WorldCommands;

// The program's frame: the menus and their wiring, the one panel on show, the text editor
// and check windows. The area and its file live in the Document and its AreaFile.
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
    Session& session() override { return *areaSession_; }
    Document& document() override { return *document_; }
    Interaction& interaction() override { return interaction_; }
    QWidget* dialogParent() override { return this; }
    void showPanel(PanelKind kind) override;
    Panel* currentPanel() const override;
    void storePendingEdits() override;
    bool walkInto(const std::string& roomVnum) override;
    std::unique_ptr<OtherAreas> otherAreas() override;
    bool shiftVnumsInWorld() override;
    Removal removeRecordInUse(VnumKind kind, int index) override;

    // The menu commands. New and the opening commands first ask about unsaved changes.
    void newArea();
    void openWithDialog();
    void openRecent(const QString& path);
    // Opens the file without a dialog or a question about unsaved changes; a file of another
    // game's format is offered for conversion first. On failure shows why and keeps the
    // current area.
    bool openArea(const QString& path);
    // Shows an area converted from `source` as the window's own, new and unsaved; Save as
    // starts on `proposedPath`.
    void showConverted(AreaModel&& area, const QString& source, const QString& proposedPath);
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

    // The panels, Save, Undo and the title go to another open area (of the world) with its
    // own session, document and file; the panel kind on show stays.
    void showArea(Session& session, Document& document, AreaFile& file);
    // Back to the window's own area after a world, which is forgotten.
    void leaveWorld();
    WorldCommands& world() const { return *world_; }
    ConvertCommands& conversions() const { return *convert_; }

    bool hasPanel(PanelKind kind) const;
    TextEditorWindow* textEditor() const { return textEditor_.get(); }
    CheckWindow* checkWindow() const { return checkWindow_; }
    AreaFile& file() const { return *file_; }
    // The file last opened or saved, empty for a new area.
    const QString& currentFile() const override;
    // The line ends File > Save writes.
    LineEnds currentLineEnds() const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    std::map<std::type_index, std::shared_ptr<void>>& editorStates() override {
        return editorStates_;
    }

  private:
    void buildMenus();
    // Follows the signals of the area on show (and no longer those of the one before).
    void bindArea(Session& session, Document& document, AreaFile& file);
    void updateTitle();
    // Another area took the model's place: the room panel on it, the findings afresh.
    void showReplacedArea();
    void refreshCheckWindow();
    void showFileName();

    Session& session_; // of the window's own area; a world's areas have their own
    Session* areaSession_ = &session_;
    Interaction& interaction_;
    PanelHost* host_ = nullptr;
    QLabel* fileLabel_ = nullptr;
    Document* document_ = nullptr;
    AreaFile* file_ = nullptr;
    Document* ownDocument_ = nullptr;
    AreaFile* ownFile_ = nullptr;
    QObject* areaLinks_ = nullptr; // context of the connections to the area on show
    WorldCommands* world_ = nullptr;
    ConvertCommands* convert_ = nullptr;
    HistoryActions* history_ = nullptr;
    RecentFilesMenu* recentMenu_ = nullptr;
    std::map<std::type_index, std::shared_ptr<void>> editorStates_;
    std::unique_ptr<TextEditorWindow> textEditor_;
    // Made on first use; a child window, so closing the main window ends the program.
    CheckWindow* checkWindow_ = nullptr;
};

} // namespace area
