/*
 * Implements the main window's area switching and its file commands. The window owns one Document
 * and AreaFile (ownDocument_, ownFile_) but can show another area's session, document and file
 * instead. bindArea points document_, file_ and areaSession_ at the area on show and rebuilds
 * every signal connection under a fresh areaLinks_ context, so the previous area's signals stop
 * reaching the window. showArea stores pending edits, takes down the panel and map windows,
 * rebinds and reopens the same panel kind, and leaveWorld uses it to return to the own area.
 * Commands that could drop work go through maybeSave, which stores the panel's edits before
 * judging whether the document is modified.
 */
#include "gui/app/MainWindow.h"

#include "core/RecentFiles.h"
#include "core/Session.h"
#include "gui/app/AppInfo.h"
#include "gui/app/ConvertCommands.h"
#include "gui/app/HistoryActions.h"
#include "gui/app/PanelHost.h"
#include "gui/app/RecentFilesMenu.h"
#include "gui/app/TextEditorCommands.h"
#include "gui/app/TextEditorWindow.h"
#include "gui/app/WorldCommands.h"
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

// The order of steps matters: host_ and fileLabel_ exist before showFileName writes the label, and
// buildMenus creates history_ before bindArea calls history_->followDocument().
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

    // The own document and file are kept apart from document_ and file_, which later point at a
    // world's area, so that openArea, showConverted and leaveWorld can always reach the window's
    // own area.
    ownDocument_ = document_;
    ownFile_ = file_;
    world_ = new WorldCommands(*this, *host_);
    convert_ = new ConvertCommands(*this);
    buildMenus();
    bindArea(session_, *document_, *file_);
    connectTextEditor(*textEditor_, *this);
}

void MainWindow::bindArea(Session& session, Document& document, AreaFile& file) {
    // Deleting the old context object disconnects every lambda made against it, so an area no
    // longer on show stops updating the title, panel or check window. On the first call areaLinks_
    // is null and the delete does nothing.
    delete areaLinks_;
    areaLinks_ = new QObject(this);
    areaSession_ = &session;
    document_ = &document;
    file_ = &file;
    connect(document_, &Document::modifiedChanged, areaLinks_, [this] { updateTitle(); });
    connect(document_, &Document::changed, areaLinks_,
            [this](const ChangeSummary&, bool byHistory) {
                // Undo and redo change the model behind the form, so the panel is rebuilt unless
                // it reads the model afresh (followsHistory). With no panel current() is null and
                // reopenPanel is asked anyway, which then returns at once.
                if (byHistory && !(host_->current() && host_->current()->followsHistory()))
                    host_->reopenPanel();
            });
    connect(document_, &Document::areaReplaced, areaLinks_, [this] { showReplacedArea(); });
    connect(document_, &Document::loadReportChanged, areaLinks_, [this] { refreshCheckWindow(); });
    connect(file_, &AreaFile::pathChanged, areaLinks_, [this] { showFileName(); });
    connect(file_, &AreaFile::storeRequested, areaLinks_, [this] { storePendingEdits(); });
    connect(file_, &AreaFile::saved, areaLinks_, [this] { refreshCheckWindow(); });
    // Edit > Undo and Redo switch to the history of the document just bound.
    history_->followDocument();
}

void MainWindow::showArea(Session& session, Document& document, AreaFile& file) {
    // Showing the area already on show is a no-op, so its panel and maps are not taken down for
    // nothing.
    if (&document == document_)
        return;
    storePendingEdits();
    // The new area opens on the panel kind that was on show; with no panel it opens on Rooms.
    const PanelKind kind = host_->current() ? host_->current()->kind() : PanelKind::Rooms;
    host_->closePanel(); // its form shows the area that is no longer on show
    // A map shows the area it was opened on, which may go with the world.
    for (MapWindow* map : findChildren<MapWindow*>(Qt::FindDirectChildrenOnly)) {
        map->hide();
        map->deleteLater();
    }
    bindArea(session, document, file);
    host_->openPanel(kind);
    showFileName();
    refreshCheckWindow();
}

void MainWindow::leaveWorld() {
    // Without an open world the window is already on its own area, and nothing is rebound or
    // rebuilt.
    if (!world_->isOpen())
        return;
    // The window moves onto its own area before the world is closed, so nothing on show still
    // points into the world's areas when they go.
    showArea(session_, *ownDocument_, *ownFile_);
    world_->close();
    showReplacedArea();
}

MainWindow::~MainWindow() {
    // The panel goes while the window is still whole: it holds a Shell& to it.
    delete host_;
}

void MainWindow::undo() {
    history_->undo();
}

void MainWindow::redo() {
    history_->redo();
}

void MainWindow::updateTitle() {
    const QString& path = file_->path();
    // For the path "/data/midgaard.are" the title becomes "midgaard.are[*] - " followed by the
    // program name; Qt shows the [*] mark only while windowModified is true.
    const QString name = path.isEmpty() ? QStringLiteral("New area") : QFileInfo(path).fileName();
    setWindowTitle(QStringLiteral("%1[*] - %2").arg(name, kProgramName));
    setWindowModified(document_->isModified());
}

void MainWindow::start(const QString& path) {
    const QFileInfo info(path);
    // A folder or a .lst file opens as a world. When that fails and no world is open, the window
    // starts on a new area so there is always one on show.
    if (!path.isEmpty() && (info.isDir() || info.suffix() == QStringLiteral("lst"))) {
        if (!world_->open(path) && !world_->isOpen())
            file_->startNew();
        return;
    }
    // An empty path, or a file that could not be opened, leaves any world and starts a new area.
    if (path.isEmpty() || !openArea(path)) {
        leaveWorld();
        file_->startNew();
    }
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

bool MainWindow::walkInto(const std::string& roomVnum) {
    return world_->walkInto(roomVnum);
}

std::unique_ptr<OtherAreas> MainWindow::otherAreas() {
    return world_->otherAreas();
}

bool MainWindow::shiftVnumsInWorld() {
    return world_->shiftVnums();
}

Shell::Removal MainWindow::removeRecordInUse(VnumKind kind, int index) {
    return world_->removeRecordInUse(kind, index);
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
    // The current room, mobile and object are reset to -1 before the new panel is made, so it does
    // not start from what an earlier panel left there.
    session().model.currentRoom = -1;
    session().model.currentMobile = -1;
    session().model.currentObject = -1;
    host_->openPanel(kind);
}

bool MainWindow::maybeSave() {
    storePendingEdits();
    // In a world the question covers all of its areas through maybeSaveAll, not only the one on
    // show.
    if (world_->isOpen())
        return world_->maybeSaveAll();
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
    // A missing file is taken off the recent list and the menu refilled before any save question,
    // so the area on show stays untouched.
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
    // Converted means the result is already on show and counts as opened; Cancelled keeps the
    // current area; only OpenAsItIs goes on to read the file as it is.
    switch (convert_->offerFile(path)) {
    case ConvertCommands::Offer::Converted:
        return true;
    case ConvertCommands::Offer::Cancelled:
        return false;
    case ConvertCommands::Offer::OpenAsItIs:
        break;
    }
    // A single file is not a world: it is read into the window's own area, which the world's
    // area on show gives way to once it was read.
    if (!ownFile_->open(path))
        return false;
    leaveWorld();
    return true;
}

void MainWindow::showConverted(AreaModel&& area, const QString& source,
                               const QString& proposedPath) {
    // The converted area goes into the own file, and leaveWorld then brings it on show in place of
    // any world area.
    ownFile_->startConverted(std::move(area), source, proposedPath);
    leaveWorld();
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
    const auto& rooms = session().model.rooms;
    // An empty area, or one whose first room is the placeholder, has nothing to walk through.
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
    // Made on first use; later calls reuse the same window and only refresh it.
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
    // Ignoring the event keeps the window open when the question was cancelled or the save failed.
    if (!maybeSave()) {
        event->ignore();
        return;
    }
    // The text editor is hidden only once closing has been accepted.
    textEditor_->hide();
    event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // A drag is accepted only when droppedAreaFile finds an area file in it; otherwise no drop is
    // offered.
    if (!droppedAreaFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = droppedAreaFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // The drop is accepted before the save question, so answering Cancel still ends the drag, with
    // nothing opened.
    if (maybeSave())
        openArea(path);
}

} // namespace area
