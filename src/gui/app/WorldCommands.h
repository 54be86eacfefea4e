#pragma once

#include "gui/base/Shell.h"
#include "gui/world/OpenAreas.h"

#include <QObject>
#include <QString>
#include <memory>
#include <string>

class QAction;

namespace area {

class AreasDock;
class FreeVnumsWindow;
class MainWindow;
class OtherAreas;
class Panel;
class PanelHost;
class ReferencesWindow;
class WorldSession;

// The world in the main window: File > Open World..., Save All, Tools > References, Change
// vnum... and Free vnum ranges, the Areas dock, and the switch of the panels to the area picked
// there. Each record list gets "References" and "Change vnum..." in its context menu, and its
// "Go to vnum" looks in the other areas. The changes that reach into several areas (the world
// shift, Change vnum, removing a record others name) are made here, one step in every area.
class WorldCommands : public QObject {
    Q_OBJECT

  public:
    WorldCommands(MainWindow& window, PanelHost& host);
    ~WorldCommands() override;

    WorldSession& world() const { return *world_; }
    bool isOpen() const;
    AreasDock* dock() const { return dock_; }
    ReferencesWindow* referencesWindow() const { return references_; }

    // File > Open World..., File > Save All (Ctrl+Alt+S), Tools > References (Ctrl+R).
    QAction* openAction() const { return open_; }
    QAction* saveAllAction() const { return saveAll_; }
    QAction* referencesAction() const { return referencesAction_; }
    QAction* changeVnumAction() const { return changeVnum_; }
    QAction* freeVnumsAction() const { return freeVnums_; }

    // The areas a change works on: the world's, or the one on show.
    OpenAreas openAreas() const;
    // The Power toys' vnum shifter in a world; false when no world is open.
    bool shiftVnums();
    // Change vnum... for the record on show in the current panel.
    void changeVnumOfCurrent();
    // A record panel removes a record of a world: asks about its uses when others name it.
    Shell::Removal removeRecordInUse(VnumKind kind, int index);
    // Tools > Free vnum ranges.
    void showFreeVnums();
    FreeVnumsWindow* freeVnumsWindow() const { return freeVnumsWindow_; }

    // File > Open World...: asks about unsaved changes, then for the folder.
    void openWithDialog();
    // Opens the folder or area list without a question about unsaved changes; a folder of
    // another game's format is offered for conversion first. False when there is no world.
    bool open(const QString& folderOrList);
    // Save All: every modified area of the world (or the one area when no world is open).
    bool saveAll();
    // The close question for the world: names every unsaved area. True when the caller may
    // go on (saved, or No).
    bool maybeSaveAll();
    // Lists the uses of the record on show in the current panel.
    void showReferencesOfCurrent();
    // The Explorer goes on in the area holding that room; false when no area of the world
    // holds it (or no world is open).
    bool walkInto(const std::string& roomVnum);
    // The other areas of the world for the check of the area on show; null without a world.
    std::unique_ptr<OtherAreas> otherAreas() const;
    // Forgets the world; the main window has gone back to its own area.
    void close();

  private:
    void equipPanel(Panel* panel);
    bool goToElsewhere(Panel* panel, const QString& typed);
    ReferencesWindow& references();

    MainWindow& window_;
    QAction* open_;
    QAction* saveAll_;
    QAction* referencesAction_;
    QAction* changeVnum_;
    QAction* freeVnums_;
    WorldSession* world_;
    AreasDock* dock_;
    // Made on first use; a child window of the main window.
    ReferencesWindow* references_ = nullptr;
    FreeVnumsWindow* freeVnumsWindow_ = nullptr;
};

} // namespace area
