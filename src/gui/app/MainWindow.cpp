#include "gui/app/MainWindow.h"

#include "core/RecentFiles.h"
#include "core/Session.h"
#include "gui/app/AppInfo.h"
#include "gui/app/HistoryActions.h"
#include "gui/app/PanelHost.h"
#include "gui/app/RecentFilesMenu.h"
#include "gui/app/TextEditorCommands.h"
#include "gui/app/TextEditorWindow.h"
#include "gui/base/AreaFile.h"
#include "gui/base/Document.h"
#include "gui/base/Interaction.h"
#include "gui/base/Panel.h"
#include "gui/check/CheckWindow.h"
#include "gui/help/UserGuideWindow.h"
#include "gui/map/MapWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

namespace area {

MainWindow::MainWindow(Session& session, Interaction& interaction, PanelFactories panels,
                       QWidget* parent)
    : QMainWindow(parent), session_(session), interaction_(interaction),
      document_(new Document(session, this)), file_(new AreaFile(*document_, interaction, this)),
      textEditor_(std::make_unique<TextEditorWindow>()) {
    setObjectName(QStringLiteral("mainWindow"));
    setAcceptDrops(true);
    resize(960, 720);

    host_ = new PanelHost(*this, std::move(panels), this);
    setCentralWidget(host_);

    fileLabel_ = new QLabel(this);
    fileLabel_->setObjectName(QStringLiteral("fileLabel"));
    statusBar()->addWidget(fileLabel_, 1);
    showFileName();

    buildMenus();

    connect(document_, &Document::modifiedChanged, this, &MainWindow::updateTitle);
    connect(document_, &Document::changed, this, [this](const ChangeSummary&, bool byHistory) {
        if (byHistory)
            host_->reopenPanel();
    });
    connect(document_, &Document::areaReplaced, this, &MainWindow::showReplacedArea);
    connect(document_, &Document::loadReportChanged, this, &MainWindow::refreshCheckWindow);
    connect(file_, &AreaFile::pathChanged, this, &MainWindow::showFileName);
    connect(file_, &AreaFile::storeRequested, this, &MainWindow::storePendingEdits);
    connect(file_, &AreaFile::saved, this, &MainWindow::refreshCheckWindow);
    connectTextEditor(*textEditor_, *this);
}

MainWindow::~MainWindow() {
    // The panel goes while the window is still whole: it holds a Shell& to it.
    delete host_;
}

void MainWindow::buildMenus() {
    auto add = [this](QMenu* menu, const QString& text, const char* name, QKeySequence keys,
                      auto slot) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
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
    recentMenu_ = new RecentFilesMenu(session_.settings, file);
    file->addMenu(recentMenu_);
    connect(recentMenu_, &RecentFilesMenu::chosen, this, &MainWindow::openRecent);
    add(file, QStringLiteral("Save"), "actionSave", QKeySequence(Qt::CTRL | Qt::Key_S),
        &MainWindow::save);
    add(file, QStringLiteral("Save as (Dos style)"), "actionSaveDos",
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { saveAs(LineEnds::Dos); });
    add(file, QStringLiteral("Save as (Unix style)"), "actionSaveUnix", QKeySequence(),
        [this] { saveAs(LineEnds::Unix); });
    file->addSeparator();
    add(file, QStringLiteral("Exit"), "actionExit", QKeySequence(Qt::CTRL | Qt::Key_Q),
        &MainWindow::close);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("menuEdit"));
    history_ = new HistoryActions(*this, edit);

    QMenu* workflow = menuBar()->addMenu(QStringLiteral("&Workflow"));
    workflow->setObjectName(QStringLiteral("menuWorkflow"));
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
        PanelKind kind = editor.kind;
        connect(action, &QAction::triggered, this, [this, kind] { showPanel(kind); });
    }

    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    tools->setObjectName(QStringLiteral("menuTools"));
    QAction* explorer =
        addPanel(tools, PanelKind::Explorer, "actionExplorer", QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(explorer, &QAction::triggered, this, &MainWindow::showExplorer);
    QAction* powerToys = addPanel(tools, PanelKind::PowerToys, "actionPowerToys",
                                  QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(powerToys, &QAction::triggered, this, [this] { showPanel(PanelKind::PowerToys); });
    add(tools, QStringLiteral("Text editor"), "actionTextEditor",
        QKeySequence(Qt::CTRL | Qt::Key_T), &MainWindow::showTextEditor);
    add(tools, QStringLiteral("Check area"), "actionCheckArea", QKeySequence(Qt::Key_F7),
        &MainWindow::showCheckWindow);

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("menuView"));
    add(view, QStringLiteral("Map"), "actionMap", QKeySequence(Qt::CTRL | Qt::Key_M),
        [this] { openAreaMap(*this, this); });

    QMenu* about = menuBar()->addMenu(QStringLiteral("&About"));
    about->setObjectName(QStringLiteral("menuAbout"));
    add(about, QStringLiteral("Credits"), "actionCredits", QKeySequence(),
        &MainWindow::showCredits);
    add(about, QStringLiteral("Online builder guide"), "actionBuilderGuide", QKeySequence(),
        &MainWindow::openBuilderGuide);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("menuHelp"));
    add(help, QStringLiteral("User guide"), "actionUserGuide", QKeySequence::HelpContents,
        [this] { showUserGuide(this); });
}

void MainWindow::undo() {
    history_->undo();
}

void MainWindow::redo() {
    history_->redo();
}

void MainWindow::updateTitle() {
    const QString& path = file_->path();
    const QString name = path.isEmpty() ? QStringLiteral("New area") : QFileInfo(path).fileName();
    setWindowTitle(QStringLiteral("%1[*] - %2").arg(name, kProgramName));
    setWindowModified(document_->isModified());
}

void MainWindow::start(const QString& path) {
    if (path.isEmpty() || !file_->open(path))
        file_->startNew();
}

void MainWindow::showReplacedArea() {
    // Deliberate: the room panel is rebuilt on the new area, whatever panel was on show.
    host_->closePanel(); // without storing: its form shows the area that is gone
    host_->openPanel(PanelKind::Rooms);
    // Findings of the area that was open would name records of another file.
    refreshCheckWindow();
}

Panel* MainWindow::currentPanel() const {
    return host_->current();
}

bool MainWindow::hasPanel(PanelKind kind) const {
    return host_->has(kind);
}

void MainWindow::storePendingEdits() {
    host_->storePendingEdits();
}

void MainWindow::showPanel(PanelKind kind) {
    if (!hasPanel(kind))
        return;
    if (kind == PanelKind::Explorer) {
        showExplorer(); // the Explorer has its own entry with a check for an area to walk
        return;
    }
    storePendingEdits();
    host_->closePanel();
    session_.model.currentRoom = -1;
    session_.model.currentMobile = -1;
    session_.model.currentObject = -1;
    host_->openPanel(kind);
}

bool MainWindow::maybeSave() {
    storePendingEdits();
    if (!document_->isModified())
        return true;
    switch (interaction_.question(QStringLiteral("Do you want to save changes?"), kProgramName)) {
    case Interaction::Answer::Yes:
        return save();
    case Interaction::Answer::No:
        return true;
    case Interaction::Answer::Cancel:
        // Deliberate: closing the box answers Cancel too; nothing is written without a Yes.
        break;
    }
    return false;
}

void MainWindow::newArea() {
    if (!maybeSave())
        return;
    start();
}

void MainWindow::openWithDialog() {
    if (!maybeSave())
        return;
    QString path = interaction_.openFileName(QStringLiteral("Open"));
    if (!path.isEmpty())
        openArea(path);
}

void MainWindow::openRecent(const QString& path) {
    if (!QFileInfo::exists(path)) {
        forgetRecentFile(session_.settings, localPath(path));
        recentMenu_->refill();
        interaction_.message(
            QStringLiteral("%1 no longer exists; it was taken off the recent files.")
                .arg(shownPath(path)),
            QStringLiteral("Open Recent"));
        return;
    }
    if (maybeSave())
        openArea(path);
}

const QString& MainWindow::currentFile() const {
    return file_->path();
}

LineEnds MainWindow::currentLineEnds() const {
    return file_->lineEnds();
}

bool MainWindow::openArea(const QString& path) {
    return file_->open(path);
}

bool MainWindow::save() {
    return file_->save();
}

bool MainWindow::saveAs(LineEnds lineEnds) {
    return file_->saveAs(lineEnds);
}

void MainWindow::showExplorer() {
    if (!hasPanel(PanelKind::Explorer))
        return;
    storePendingEdits();
    const auto& rooms = session_.model.rooms;
    if (rooms.empty() || rooms.front().vnum == kPlaceholderRoomVnum) {
        // The panel on show stays: its edits are stored and there is nothing to walk.
        interaction_.message(QStringLiteral("No area to view"), QStringLiteral("No area to view"));
        return;
    }
    host_->closePanel();
    host_->openPanel(PanelKind::Explorer);
}

void MainWindow::showTextEditor() {
    textEditor_->show();
    textEditor_->raise();
    textEditor_->activateWindow();
}

void MainWindow::showCheckWindow() {
    if (!checkWindow_)
        checkWindow_ = new CheckWindow(*this, this);
    refreshCheckWindow();
    checkWindow_->show();
    checkWindow_->raise();
    checkWindow_->activateWindow();
}

void MainWindow::refreshCheckWindow() {
    if (checkWindow_)
        checkWindow_->refresh();
}

void MainWindow::showCredits() {
    interaction_.message(creditsText(), QStringLiteral("Credits"));
}

void MainWindow::openBuilderGuide() {
    area::openBuilderGuide(session_.settings, interaction_);
}

void MainWindow::showFileName() {
    const QString& path = file_->path();
    fileLabel_->setText(path.isEmpty() ? QStringLiteral("New area") : shownPath(path));
    updateTitle();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!maybeSave()) {
        event->ignore();
        return;
    }
    textEditor_->hide();
    event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedAreaFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = droppedAreaFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    if (maybeSave())
        openArea(path);
}

} // namespace area
