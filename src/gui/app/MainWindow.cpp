#include "gui/app/MainWindow.h"

#include "core/Session.h"
#include "core/format/AreaReader.h"
#include "gui/app/AppInfo.h"
#include "gui/app/Interaction.h"
#include "gui/app/LoadReportWarning.h"
#include "gui/app/Panel.h"
#include "gui/app/QtSettingsStore.h"
#include "gui/app/TextConvert.h"
#include "gui/app/TextEditorWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QStackedLayout>
#include <QStatusBar>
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
} // namespace

MainWindow::MainWindow(Session& session, Interaction& interaction, PanelFactories panels,
                       QWidget* parent)
    : QMainWindow(parent), session_(session), interaction_(interaction), panels_(std::move(panels)),
      textEditor_(std::make_unique<TextEditorWindow>()) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(kProgramName);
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
    add(file, QStringLiteral("New"), "actionNew", QKeySequence::New, &MainWindow::newArea);
    add(file, QStringLiteral("Open"), "actionOpen", QKeySequence::Open,
        &MainWindow::openWithDialog);
    add(file, QStringLiteral("Save as (Dos style)"), "actionSaveDos", QKeySequence::Save,
        [this] { saveAs(LineEnds::Dos); });
    add(file, QStringLiteral("Save as (Unix style)"), "actionSaveUnix", QKeySequence::SaveAs,
        [this] { saveAs(LineEnds::Unix); });
    file->addSeparator();
    add(file, QStringLiteral("Exit"), "actionExit", QKeySequence(Qt::CTRL | Qt::Key_Q),
        &MainWindow::close);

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

    QMenu* about = menuBar()->addMenu(QStringLiteral("&About"));
    about->setObjectName(QStringLiteral("menuAbout"));
    add(about, QStringLiteral("Credits"), "actionCredits", QKeySequence(),
        &MainWindow::showCredits);
    add(about, QStringLiteral("Online builder guide"), "actionBuilderGuide",
        QKeySequence::HelpContents, &MainWindow::openBuilderGuide);
}

void MainWindow::start(const QString& path) {
    if (path.isEmpty() || !openArea(path))
        newArea();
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
    session_.askSaveOnClose = true;
}

void MainWindow::newArea() {
    closePanel();
    session_.model.resetToNew();
    session_.model.currentRoom = -1;
    setCurrentFile({});
    createPanel(PanelKind::Rooms);
}

void MainWindow::openWithDialog() {
    QString path = interaction_.openFileName(QStringLiteral("Open"));
    if (!path.isEmpty())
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
    installArea(std::move(area));
    setCurrentFile(path);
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
}

bool MainWindow::saveAs(LineEnds lineEnds) {
    if (session_.model.rooms.empty()) {
        interaction_.message(QStringLiteral("Nothing to save - please create a room first!"),
                             kErrorCaption);
        return false;
    }
    storePendingEdits();
    QString caption = lineEnds == LineEnds::Dos ? QStringLiteral("Save as (Dos style)")
                                                : QStringLiteral("Save as (Unix style)");
    QString path = interaction_.saveFileName(caption);
    if (path.isEmpty())
        return false;
    return writeTo(path, lineEnds);
}

bool MainWindow::writeTo(const QString& path, LineEnds lineEnds) {
    SaveResult result = saveAreaFile(session_.model, localPath(path), lineEnds);
    if (!result.ok) {
        interaction_.message(QStringLiteral("Could not save %1:\n%2")
                                 .arg(shownPath(path), QString::fromStdString(result.error)),
                             kErrorCaption);
        return false;
    }
    setCurrentFile(path);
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
    AreaModel area;
    replaceAreaFromText(textEditor_->areaText(), area);
    installArea(std::move(area));
    // The area now differs from any file on disk.
    session_.askSaveOnClose = true;
}

void MainWindow::setCurrentFile(const QString& path) {
    currentFile_ = path;
    fileLabel_->setText(path.isEmpty() ? QStringLiteral("New area") : shownPath(path));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (session_.askSaveOnClose) {
        auto answer =
            interaction_.question(QStringLiteral("Do you want to save changes?"), kProgramName);
        if (answer == Interaction::Answer::Cancel) {
            event->ignore();
            return;
        }
        if (answer == Interaction::Answer::Yes) {
            storePendingEdits();
            QString path = interaction_.saveFileName(QStringLiteral("Save as (Dos style)"));
            // A cancelled dialog or a failed save keeps the program open with the area.
            if (path.isEmpty() || !writeTo(path, LineEnds::Dos)) {
                event->ignore();
                return;
            }
        }
    }
    textEditor_->hide();
    event->accept();
}

} // namespace area
