#include "gui/app/MainWindow.h"

#include "core/RecentFiles.h"
#include "core/Session.h"
#include "core/format/AreaReader.h"
#include "core/format/LineEndStyle.h"
#include "gui/app/AppInfo.h"
#include "gui/app/Document.h"
#include "gui/app/Interaction.h"
#include "gui/app/LoadReportWarning.h"
#include "gui/app/Panel.h"
#include "gui/app/QtSettingsStore.h"
#include "gui/app/TextConvert.h"
#include "gui/app/TextEditorWindow.h"
#include "gui/check/CheckWindow.h"
#include "gui/map/MapWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QStackedLayout>
#include <QStatusBar>
#include <QUndoStack>
#include <QUrl>

namespace area {

namespace {
const QString kErrorCaption = QStringLiteral("Error!");
const QString kGuideCaption = QStringLiteral("Online builder guide");

std::string localPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The first local .are file among dragged URLs, or an empty text.
QString droppedAreaFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls())
        return {};
    for (const QUrl& url : data->urls()) {
        const QString path = url.toLocalFile();
        if (!path.isEmpty() && path.endsWith(QStringLiteral(".are"), Qt::CaseInsensitive))
            return path;
    }
    return {};
}
} // namespace

MainWindow::MainWindow(Session& session, Interaction& interaction, PanelFactories panels,
                       QWidget* parent)
    : QMainWindow(parent), session_(session), interaction_(interaction), panels_(std::move(panels)),
      document_(new Document(session, this)), textEditor_(std::make_unique<TextEditorWindow>()) {
    setObjectName(QStringLiteral("mainWindow"));
    setAcceptDrops(true);
    resize(960, 720);

    panelHost_ = new QWidget(this);
    panelHost_->setObjectName(QStringLiteral("panelHost"));
    hostLayout_ = new QStackedLayout(panelHost_);
    emptyHint_ =
        new QLabel(QStringLiteral("Choose an editor from the Workflow or Tools menu."), panelHost_);
    emptyHint_->setObjectName(QStringLiteral("emptyHint"));
    emptyHint_->setAlignment(Qt::AlignCenter);
    emptyHint_->setEnabled(false);
    hostLayout_->addWidget(emptyHint_);
    setCentralWidget(panelHost_);

    fileLabel_ = new QLabel(this);
    fileLabel_->setObjectName(QStringLiteral("fileLabel"));
    statusBar()->addWidget(fileLabel_, 1);
    setCurrentFile({});

    buildMenus();

    connect(document_, &Document::modifiedChanged, this, &MainWindow::updateTitle);
    connect(document_, &Document::historyChanged, this, &MainWindow::refreshHistoryActions);
    connect(document_, &Document::changed, this, [this](const ChangeSummary&, bool byHistory) {
        if (byHistory && !(panel_ && panel_->followsHistory()))
            reloadPanel();
    });
    connect(textEditor_.get(), &TextEditorWindow::importRequested, this,
            &MainWindow::importIntoEditor);
    connect(textEditor_.get(), &TextEditorWindow::exportRequested, this,
            &MainWindow::exportFromEditor);
}

MainWindow::~MainWindow() {
    // The panel goes while the window is still whole: it holds a Shell& to it.
    delete panel_;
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
    recentMenu_ = file->addMenu(QStringLiteral("Open Recent"));
    recentMenu_->setObjectName(QStringLiteral("menuOpenRecent"));
    connect(recentMenu_, &QMenu::aboutToShow, this, &MainWindow::fillRecentMenu);
    fillRecentMenu();
    add(file, QStringLiteral("Save"), "actionSave", QKeySequence(Qt::CTRL | Qt::Key_S),
        &MainWindow::save);
    add(file, QStringLiteral("Save as (Dos style)"), "actionSaveDos",
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { saveAs(LineEnds::Dos); });
    add(file, QStringLiteral("Save as (Unix style)"), "actionSaveUnix", QKeySequence(),
        [this] { saveAs(LineEnds::Unix); });
    file->addSeparator();
    add(file, QStringLiteral("Exit"), "actionExit", QKeySequence(Qt::CTRL | Qt::Key_Q),
        &MainWindow::close);

    buildEditMenu();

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
    add(about, QStringLiteral("Online builder guide"), "actionBuilderGuide",
        QKeySequence::HelpContents, &MainWindow::openBuilderGuide);
}

void MainWindow::buildEditMenu() {
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("menuEdit"));
    undoAction_ = edit->addAction(QStringLiteral("Undo"));
    undoAction_->setObjectName(QStringLiteral("actionUndo"));
    undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(undoAction_, &QAction::triggered, this, &MainWindow::undo);
    redoAction_ = edit->addAction(QStringLiteral("Redo"));
    redoAction_->setObjectName(QStringLiteral("actionRedo"));
    redoAction_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(redoAction_, &QAction::triggered, this, &MainWindow::redo);
    refreshHistoryActions();
}

void MainWindow::refreshHistoryActions() {
    if (!undoAction_)
        return;
    const QUndoStack* stack = document_->undoStack();
    const bool canUndo = document_->canUndo();
    undoAction_->setEnabled(canUndo);
    undoAction_->setText(canUndo ? QStringLiteral("Undo %1").arg(stack->undoText())
                                 : QStringLiteral("Undo"));
    redoAction_->setEnabled(document_->canRedo());
    redoAction_->setText(document_->canRedo() ? QStringLiteral("Redo %1").arg(stack->redoText())
                                              : QStringLiteral("Redo"));
}

void MainWindow::undo() {
    // What the builder typed since the last store is the newest edit: it goes first.
    storePendingEdits();
    document_->undo();
}

void MainWindow::redo() {
    storePendingEdits();
    document_->redo();
}

void MainWindow::reloadPanel() {
    // The Explorer keeps its page; it reads the model afresh at each command.
    if (!panel_ || panel_->kind() == PanelKind::Explorer)
        return;
    const PanelKind kind = panel_->kind();
    closePanel(); // without storing: its form still shows the model as it was
    createPanel(kind);
}

void MainWindow::updateTitle() {
    const QString name =
        currentFile_.isEmpty() ? QStringLiteral("New area") : QFileInfo(currentFile_).fileName();
    setWindowTitle(QStringLiteral("%1[*] - %2").arg(name, kProgramName));
    setWindowModified(document_->isModified());
}

void MainWindow::fillRecentMenu() {
    recentMenu_->clear();
    const auto paths = recentFiles(session_.settings);
    for (const std::string& stored : paths) {
        const QString path = QFile::decodeName(QByteArray::fromStdString(stored));
        QAction* action = recentMenu_->addAction(shownPath(path));
        connect(action, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    recentMenu_->setEnabled(!paths.empty());
}

void MainWindow::start(const QString& path) {
    if (path.isEmpty() || !openArea(path)) {
        closePanel();
        session_.model.resetToNew();
        session_.model.currentRoom = -1;
        session_.loadReport = {};
        setCurrentFile({});
        document_->startAfresh();
        createPanel(PanelKind::Rooms);
        if (checkWindow_)
            checkWindow_->refresh();
    }
}

void MainWindow::storePendingEdits() {
    if (panel_)
        panel_->storePendingEdits();
}

void MainWindow::closePanel() {
    if (!panel_)
        return;
    Panel* old = panel_;
    panel_ = nullptr;
    hostLayout_->removeWidget(old);
    old->hide();
    // Out of the window at once (so nothing finds its controls any more), deleted once
    // control is back in the event loop: the switch may come from one of its own slots.
    old->setParent(nullptr);
    old->deleteLater();
    hostLayout_->setCurrentWidget(emptyHint_);
}

void MainWindow::createPanel(PanelKind kind) {
    auto factory = panels_.find(kind);
    if (factory == panels_.end())
        return;
    Panel* panel = factory->second(*this);
    panel->setParent(panelHost_);
    hostLayout_->addWidget(panel);
    hostLayout_->setCurrentWidget(panel);
    panel_ = panel;
}

void MainWindow::showPanel(PanelKind kind) {
    if (!hasPanel(kind))
        return;
    if (kind == PanelKind::Explorer) {
        showExplorer(); // the Explorer has its own entry with a check for an area to walk
        return;
    }
    storePendingEdits();
    closePanel();
    session_.model.currentRoom = -1;
    session_.model.currentMobile = -1;
    session_.model.currentObject = -1;
    createPanel(kind);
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
        fillRecentMenu();
        interaction_.message(
            QStringLiteral("%1 no longer exists; it was taken off the recent files.")
                .arg(shownPath(path)),
            QStringLiteral("Open Recent"));
        return;
    }
    if (maybeSave())
        openArea(path);
}

bool MainWindow::openArea(const QString& path) {
    // Read into a fresh area so that a file that cannot be read leaves the current one alone.
    AreaModel area;
    LoadResult result = openAreaFile(localPath(path), area);
    if (!result.ok) {
        interaction_.message(QStringLiteral("Could not open %1:\n%2")
                                 .arg(shownPath(path), QString::fromStdString(result.error)),
                             kErrorCaption);
        return false;
    }
    session_.loadReport = result.report; // before the check window checks the new area
    installArea(std::move(area));
    lineEnds_ = lineEndsOfFile(localPath(path));
    setCurrentFile(path);
    document_->startAfresh();
    warnAboutLoadReport(interaction_, result.report);
    return true;
}

void MainWindow::installArea(AreaModel&& area) {
    closePanel();
    session_.model = std::move(area);
    session_.model.sortByVnumText();
    // The first room is selected; an area without rooms has none to select.
    session_.model.currentRoom = session_.model.rooms.empty() ? -1 : 0;
    session_.model.currentMobile = -1;
    session_.model.currentObject = -1;
    createPanel(PanelKind::Rooms);
    // Findings of the area that was open would name records of another file.
    if (checkWindow_)
        checkWindow_->refresh();
}

bool MainWindow::nothingToSave() {
    if (!session_.model.rooms.empty())
        return false;
    interaction_.message(QStringLiteral("Nothing to save - please create a room first!"),
                         kErrorCaption);
    return true;
}

bool MainWindow::save() {
    if (currentFile_.isEmpty())
        return saveAs(LineEnds::Dos);
    if (nothingToSave())
        return false;
    storePendingEdits();
    return writeTo(currentFile_, lineEnds_);
}

bool MainWindow::saveAs(LineEnds lineEnds) {
    if (nothingToSave())
        return false;
    storePendingEdits();
    QString caption = lineEnds == LineEnds::Dos ? QStringLiteral("Save as (Dos style)")
                                                : QStringLiteral("Save as (Unix style)");
    QString path = interaction_.saveFileName(caption, currentFile_);
    if (path.isEmpty())
        return false;
    return writeTo(path, lineEnds);
}

bool MainWindow::writeTo(const QString& path, LineEnds lineEnds) {
    SaveResult result = saveAreaFile(session_.model, localPath(path), lineEnds);
    if (!result.ok) {
        // The reason from the writer may name the file itself; the message names it once.
        QString reason = QString::fromStdString(result.error);
        const QString native = QString::fromStdString(localPath(path));
        const QString named = QStringLiteral("Cannot save \"%1\": ").arg(native);
        if (reason.startsWith(named))
            reason = reason.mid(named.size());
        interaction_.message(QStringLiteral("Could not save %1:\n%2").arg(shownPath(path), reason),
                             kErrorCaption);
        return false;
    }
    lineEnds_ = lineEnds;
    setCurrentFile(path);
    document_->markSaved();
    if (checkWindow_)
        checkWindow_->refresh();
    return true;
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
    closePanel();
    createPanel(PanelKind::Explorer);
}

void MainWindow::showTextEditor() {
    textEditor_->show();
    textEditor_->raise();
    textEditor_->activateWindow();
}

void MainWindow::showCheckWindow() {
    if (!checkWindow_)
        checkWindow_ = new CheckWindow(*this, this);
    checkWindow_->refresh();
    checkWindow_->show();
    checkWindow_->raise();
    checkWindow_->activateWindow();
}

void MainWindow::showCredits() {
    interaction_.message(creditsText(), QStringLiteral("Credits"));
}

void MainWindow::openBuilderGuide() {
    if (!isImmortalMode(session_.settings)) {
        interaction_.message(QStringLiteral("Imm version not enabled"), kGuideCaption);
        return;
    }
    QString address = toQString(session_.settings.value(kBuilderGuideUrlKey)).trimmed();
    if (address.isEmpty()) {
        QString text = QStringLiteral("No address is configured for the online builder guide.\n"
                                      "Store it as the setting %1")
                           .arg(QString::fromLatin1(kBuilderGuideUrlKey));
        if (auto* file = dynamic_cast<const QtSettingsStore*>(&session_.settings))
            text += QStringLiteral(" in %1").arg(shownPath(file->fileName()));
        interaction_.message(text + QLatin1Char('.'), kGuideCaption);
        return;
    }
    QUrl url = QUrl::fromUserInput(address);
    if (!url.isValid() || !interaction_.openUrl(url))
        interaction_.message(QStringLiteral("Could not open %1").arg(address), kGuideCaption);
}

void MainWindow::importIntoEditor() {
    storePendingEdits();
    textEditor_->setAreaText(writeArea(session_.model, LineEnds::Dos));
}

void MainWindow::exportFromEditor() {
    storePendingEdits();
    AreaModel area;
    LoadReport report = replaceAreaFromText(textEditor_->areaText(), area);
    const bool readsAsEmpty = area.rooms.empty() && area.mobiles.empty() && area.objects.empty();
    if (readsAsEmpty && document_->isModified()) {
        const auto answer = interaction_.question(
            QStringLiteral("The editor's text reads as an empty area. Replace the area and its "
                           "unsaved changes with it?"),
            QStringLiteral("Export to Area Builder"), Interaction::Buttons::YesNo);
        if (answer != Interaction::Answer::Yes)
            return;
    }
    area.currentRoom = area.rooms.empty() ? -1 : 0;
    document_->edit(QStringLiteral("Export to Area Builder"), [&](EditRecorder& recorder) {
        recorder.touchModel();
        recorder.model() = std::move(area);
    });
    session_.loadReport = std::move(report);
    closePanel();
    createPanel(PanelKind::Rooms);
    if (checkWindow_)
        checkWindow_->refresh();
}

void MainWindow::setCurrentFile(const QString& path) {
    currentFile_ = path;
    fileLabel_->setText(path.isEmpty() ? QStringLiteral("New area") : shownPath(path));
    if (!path.isEmpty())
        rememberRecentFile(session_.settings, localPath(path));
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
