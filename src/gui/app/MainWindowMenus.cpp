/*
 * Builds the main window's menu bar. Each item is a QAction with an object name and a shortcut,
 * and triggering it runs a MainWindow command. The world, conversion and history actions are made
 * by their own objects and only placed here, so buildMenus runs after world_ and convert_ exist.
 * It creates history_ and recentMenu_, which later code in the window relies on.
 */
#include "core/Session.h"
#include "gui/app/ConvertCommands.h"
#include "gui/app/HistoryActions.h"
#include "gui/app/MainWindow.h"
#include "gui/app/RecentFilesMenu.h"
#include "gui/app/WorldCommands.h"
#include "gui/convert/ConversionReportDock.h"
#include "gui/help/UserGuideWindow.h"
#include "gui/map/MapWindow.h"

#include <QAction>
#include <QMenuBar>

namespace area {

// The menus and what their items call; the commands themselves are MainWindow's.
void MainWindow::buildMenus() {
    // The slot parameter is generic, so a member-function pointer and a lambda both fit.
    // Connecting with this as the context ends each connection along with the window.
    auto add = [this](QMenu* menu, const QString& text, const char* name, QKeySequence keys,
                      auto slot) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    // Panel items are left unconnected, because the callers send them to different commands:
    // showPanel with the kind captured, or showExplorer.
    auto addPanel = [this](QMenu* menu, PanelKind kind, const char* name, QKeySequence keys) {
        QAction* action = menu->addAction(panelTitle(kind));
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        // A panel that does not exist yet is not offered.
        action->setEnabled(hasPanel(kind));
        return action;
    };

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("menuFile"));
    add(file, QStringLiteral("New"), "actionNew", QKeySequence(Qt::CTRL | Qt::Key_N),
        &MainWindow::newArea);
    add(file, QStringLiteral("Open"), "actionOpen", QKeySequence(Qt::CTRL | Qt::Key_O),
        &MainWindow::openWithDialog);
    // The world's open action is made and connected by WorldCommands; here it only takes its place
    // in the menu.
    file->addAction(world_->openAction());
    file->addAction(convert_->convertFolderAction());
    // A chosen recent file goes to openRecent, which checks that the file still exists before the
    // save question.
    recentMenu_ = new RecentFilesMenu(session_.settings, file);
    file->addMenu(recentMenu_);
    connect(recentMenu_, &RecentFilesMenu::chosen, this, &MainWindow::openRecent);
    add(file, QStringLiteral("Save"), "actionSave", QKeySequence(Qt::CTRL | Qt::Key_S),
        &MainWindow::save);
    file->addAction(world_->saveAllAction());
    add(file, QStringLiteral("Save as (Dos style)"), "actionSaveDos",
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { saveAs(LineEnds::Dos); });
    add(file, QStringLiteral("Save as (Unix style)"), "actionSaveUnix", QKeySequence(),
        [this] { saveAs(LineEnds::Unix); });
    file->addSeparator();
    add(file, QStringLiteral("Exit"), "actionExit", QKeySequence(Qt::CTRL | Qt::Key_Q),
        &MainWindow::close);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("menuEdit"));
    // HistoryActions puts Undo and Redo into the Edit menu itself; it has to exist before the
    // constructor's bindArea calls followDocument.
    history_ = new HistoryActions(*this, edit);

    QMenu* workflow = menuBar()->addMenu(QStringLiteral("&Workflow"));
    workflow->setObjectName(QStringLiteral("menuWorkflow"));
    // The table order gives the editors Ctrl+1 to Ctrl+5 in menu order, e.g. Resets is the fourth
    // entry and gets Ctrl+4.
    const struct {
        PanelKind kind;
        const char* name;
        Qt::Key key;
    } editors[] = {
        {PanelKind::Rooms, "actionRooms", Qt::Key_1},
        {PanelKind::Mobiles, "actionMobiles", Qt::Key_2},
        {PanelKind::Objects, "actionObjects", Qt::Key_3},
        {PanelKind::Resets, "actionResets", Qt::Key_4},
        {PanelKind::Miscellaneous, "actionMiscellaneous", Qt::Key_5},
    };
    for (const auto& editor : editors) {
        QAction* action =
            addPanel(workflow, editor.kind, editor.name, QKeySequence(Qt::CTRL | editor.key));
        // The kind is copied out of the loop entry so each lambda captures its own value.
        PanelKind kind = editor.kind;
        connect(action, &QAction::triggered, this, [this, kind] { showPanel(kind); });
    }

    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    tools->setObjectName(QStringLiteral("menuTools"));
    // Ctrl+6, after the editors' Ctrl+1 to Ctrl+5: a letter with Ctrl may be a text field's
    // own key (Ctrl+E moves to the line's end), which would swallow it while a field has focus.
    QAction* explorer =
        addPanel(tools, PanelKind::Explorer, "actionExplorer", QKeySequence(Qt::CTRL | Qt::Key_6));
    connect(explorer, &QAction::triggered, this, &MainWindow::showExplorer);
    // PowerToys uses Ctrl+P and goes through showPanel, unlike the Explorer, whose item goes
    // through showExplorer and its check for an area to walk.
    QAction* powerToys = addPanel(tools, PanelKind::PowerToys, "actionPowerToys",
                                  QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(powerToys, &QAction::triggered, this, [this] { showPanel(PanelKind::PowerToys); });
    add(tools, QStringLiteral("Text editor"), "actionTextEditor",
        QKeySequence(Qt::CTRL | Qt::Key_T), &MainWindow::showTextEditor);
    add(tools, QStringLiteral("Check area"), "actionCheckArea", QKeySequence(Qt::Key_F7),
        &MainWindow::showCheckWindow);
    tools->addAction(world_->referencesAction());
    tools->addAction(world_->changeVnumAction());
    tools->addAction(world_->freeVnumsAction());

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("menuView"));
    // The map is opened for this window as its shell and parent; showArea later removes such maps
    // when the area on show changes.
    add(view, QStringLiteral("Map"), "actionMap", QKeySequence(Qt::CTRL | Qt::Key_M),
        [this] { openAreaMap(*this, this); });
    // The report dock's own toggle action shows or hides the dock and keeps its check mark in
    // step.
    view->addAction(convert_->reportDock()->toggleViewAction());

    QMenu* about = menuBar()->addMenu(QStringLiteral("&About"));
    about->setObjectName(QStringLiteral("menuAbout"));
    add(about, QStringLiteral("Credits"), "actionCredits", QKeySequence(),
        &MainWindow::showCredits);
    add(about, QStringLiteral("Online builder guide"), "actionBuilderGuide", QKeySequence(),
        &MainWindow::openBuilderGuide);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("menuHelp"));
    // QKeySequence::HelpContents is the platform's standard help key rather than a fixed key.
    add(help, QStringLiteral("User guide"), "actionUserGuide", QKeySequence::HelpContents,
        [this] { showUserGuide(this); });
}

} // namespace area
