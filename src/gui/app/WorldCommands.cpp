/*
 * Joins a world of several areas to the main window. It creates the world session and the Areas
 * dock, and when the current area changes it shows that area's own session, document and file in
 * the window. It adds shared actions and a cross-area vnum lookup to each record panel as it
 * opens. Commands that span areas work on openAreas: every world area, or only the window's
 * document. The References and Free vnum windows are made on first use.
 */
#include "gui/app/WorldCommands.h"

#include "core/Session.h"
#include "core/world/World.h"
#include "gui/app/AppInfo.h"
#include "gui/app/ConvertCommands.h"
#include "gui/app/MainWindow.h"
#include "gui/app/PanelHost.h"
#include "gui/base/AreaFile.h"
#include "gui/base/Document.h"
#include "gui/base/Interaction.h"
#include "gui/base/Panel.h"
#include "gui/base/TextConvert.h"
#include "gui/widgets/VnumListColumn.h"
#include "gui/world/AreasDock.h"
#include "gui/world/ChangeVnumDialog.h"
#include "gui/world/FreeVnumsWindow.h"
#include "gui/world/OpenOtherAreas.h"
#include "gui/world/RecordJump.h"
#include "gui/world/ReferencesWindow.h"
#include "gui/world/SafeDeleteDialog.h"
#include "gui/world/WorldSession.h"
#include "gui/world/WorldShiftDialog.h"

#include <QAction>
#include <QFileInfo>
#include <QListView>

namespace area {

namespace {

// Rooms, Mobiles and Objects panels map to their record kind; every other panel gives nothing,
// which the commands below treat as no record on show.
std::optional<VnumKind> listedKind(PanelKind kind) {
    switch (kind) {
    case PanelKind::Rooms:
        return VnumKind::Room;
    case PanelKind::Mobiles:
        return VnumKind::Mobile;
    case PanelKind::Objects:
        return VnumKind::Object;
    default:
        return std::nullopt;
    }
}

// The vnum of the record on show in a record panel, or nothing.
std::optional<std::int64_t> currentVnum(const AreaModel& model, VnumKind kind) {
    // A negative or too-large index gives nothing instead of reading outside the vector.
    auto vnumAt = [](const auto& records, int index) -> std::optional<std::int64_t> {
        if (index < 0 || index >= static_cast<int>(records.size()))
            return std::nullopt;
        return vnumOf(records[static_cast<std::size_t>(index)].vnum);
    };
    switch (kind) {
    case VnumKind::Room:
        return vnumAt(model.rooms, model.currentRoom);
    case VnumKind::Mobile:
        return vnumAt(model.mobiles, model.currentMobile);
    case VnumKind::Object:
        return vnumAt(model.objects, model.currentObject);
    }
    return std::nullopt;
}

QAction* makeAction(QObject* parent, const QString& text, const char* name, QKeySequence keys) {
    auto* action = new QAction(text, parent);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    return action;
}

} // namespace

// Every action is parented to this object; only Save All and References get shortcuts here.
WorldCommands::WorldCommands(MainWindow& window, PanelHost& host)
    : QObject(&window), window_(window),
      open_(makeAction(this, QStringLiteral("Open World..."), "actionOpenWorld", {})),
      saveAll_(makeAction(this, QStringLiteral("Save All"), "actionSaveAll",
                          QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S))),
      referencesAction_(makeAction(this, QStringLiteral("References"), "actionReferences",
                                   QKeySequence(Qt::CTRL | Qt::Key_R))),
      changeVnum_(makeAction(this, QStringLiteral("Change vnum..."), "actionChangeVnum", {})),
      freeVnums_(makeAction(this, QStringLiteral("Free vnum ranges"), "actionFreeVnums", {})) {
    // The world uses the main session's settings and the window's Interaction, so its questions
    // can be answered the same way as the rest.
    world_ = new WorldSession(window.session().settings, window.interaction(), this);
    dock_ = new AreasDock(*world_, &window);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock_);
    dock_->setVisible(false);

    connect(open_, &QAction::triggered, this, &WorldCommands::openWithDialog);
    connect(saveAll_, &QAction::triggered, this, &WorldCommands::saveAll);
    connect(referencesAction_, &QAction::triggered, this, &WorldCommands::showReferencesOfCurrent);
    connect(changeVnum_, &QAction::triggered, this, &WorldCommands::changeVnumOfCurrent);
    connect(freeVnums_, &QAction::triggered, this, &WorldCommands::showFreeVnums);
    // Switching area hands the window that area's session, document and file, so the panels then
    // edit it.
    connect(world_, &WorldSession::currentChanged, this, [this](int index) {
        WorldAreaDocument& area = world_->area(index);
        window_.showArea(*area.session, *area.document, *area.file);
    });
    // Only panels opened after this connection are equipped.
    connect(&host, &PanelHost::panelOpened, this, &WorldCommands::equipPanel);
}

WorldCommands::~WorldCommands() = default;

bool WorldCommands::isOpen() const {
    return world_->isOpen();
}

void WorldCommands::openWithDialog() {
    // A cancel in the unsaved-changes question stops the open before any dialog.
    if (!window_.maybeSave())
        return;
    const QString path = window_.interaction().folderName(QStringLiteral("Open World"));
    if (!path.isEmpty())
        open(path);
}

bool WorldCommands::open(const QString& folderOrList) {
    // A conversion counts as success although no world opens; only OpenAsItIs goes on to open the
    // world.
    switch (window_.conversions().offerWorld(folderOrList)) {
    case ConvertCommands::Offer::Converted:
        return true;
    case ConvertCommands::Offer::Cancelled:
        return false;
    case ConvertCommands::Offer::OpenAsItIs:
        break;
    }
    return world_->open(folderOrList);
}

void WorldCommands::close() {
    // The helper windows are hidden, not deleted, so they are reused later.
    world_->close();
    if (references_)
        references_->hide();
    if (freeVnumsWindow_)
        freeVnumsWindow_->hide();
}

OpenAreas WorldCommands::openAreas() const {
    OpenAreas areas;
    // Without a world there is one entry: the window's own document, named after its file, or "New
    // area" when it has no path.
    if (!world_->isOpen()) {
        areas.documents = {&window_.document()};
        const QString& path = window_.currentFile();
        areas.names = {path.isEmpty() ? QStringLiteral("New area") : QFileInfo(path).fileName()};
        return areas;
    }
    // Documents and names are filled in world order, so index a means the same area in both and in
    // current.
    for (int a = 0; a < world_->count(); ++a) {
        areas.documents.push_back(world_->area(a).document.get());
        areas.names.push_back(world_->area(a).fileName);
    }
    areas.current = world_->current();
    return areas;
}

bool WorldCommands::shiftVnums() {
    if (!world_->isOpen())
        return false;
    // Edits are stored before the areas are collected, so the dialog sees them.
    window_.storePendingEdits();
    const OpenAreas areas = openAreas();
    WorldShiftDialog dialog(areas, window_.interaction(), window_.dialogParent());
    dialog.exec();
    // True whatever the dialog's outcome; it only reports that a world was open.
    return true;
}

void WorldCommands::changeVnumOfCurrent() {
    window_.storePendingEdits();
    const Panel* panel = window_.currentPanel();
    const bool listed = panel && listedKind(panel->kind());
    // A record panel's kind: the check above makes the fallback unused.
    const VnumKind kind =
        listed ? listedKind(panel->kind()).value_or(VnumKind::Room) : VnumKind::Room;
    const AreaModel& model = window_.session().model;
    // A non-record panel and a record panel with nothing selected get the same hint.
    if (!listed || !currentVnum(model, kind)) {
        window_.interaction().message(
            QStringLiteral("Pick a room, mobile or object in its list first."),
            QStringLiteral("Change vnum"));
        return;
    }
    // The selection index in the area on show; currentVnum above has already checked that it is in
    // range.
    const int index = kind == VnumKind::Room     ? model.currentRoom
                      : kind == VnumKind::Mobile ? model.currentMobile
                                                 : model.currentObject;
    const OpenAreas areas = openAreas();
    ChangeVnumDialog dialog(areas, kind, index, window_.interaction(), window_.dialogParent());
    if (dialog.exec() != QDialog::Accepted || dialog.newIndex() < 0)
        return;
    // The list shows the record at its new place.
    showRecord(window_, kind, dialog.newIndex());
}

Shell::Removal WorldCommands::removeRecordInUse(VnumKind kind, int index) {
    // A single file removes as it always did: its panels' own rules (a mobile's special
    // stays) hold there.
    if (!world_->isOpen())
        return Shell::Removal::Plain;
    const OpenAreas areas = openAreas();
    const std::vector<AreaModel*> models = areas.models();
    const AreaModel& model = areas.currentModel();
    std::optional<std::int64_t> vnum;
    // The vnum is read from the area on show; an index out of range leaves it empty and the
    // removal stays plain.
    if (kind == VnumKind::Room && index >= 0 && index < static_cast<int>(model.rooms.size()))
        vnum = vnumOf(model.rooms[static_cast<std::size_t>(index)].vnum);
    else if (kind == VnumKind::Mobile && index >= 0 &&
             index < static_cast<int>(model.mobiles.size()))
        vnum = vnumOf(model.mobiles[static_cast<std::size_t>(index)].vnum);
    else if (kind == VnumKind::Object && index >= 0 &&
             index < static_cast<int>(model.objects.size()))
        vnum = vnumOf(model.objects[static_cast<std::size_t>(index)].vnum);
    if (!vnum)
        return Shell::Removal::Plain;
    std::vector<Reference> uses =
        recordUses(models, static_cast<std::size_t>(areas.current), kind, *vnum, index);
    // No area names the record, so the panel removes it by its own rules.
    if (uses.empty())
        return Shell::Removal::Plain;
    SafeDeleteDialog dialog(areas, kind, index, std::move(uses), window_.dialogParent());
    // Done means the dialog has handled the removal; any other close gives Cancelled.
    return dialog.exec() == QDialog::Accepted ? Shell::Removal::Done : Shell::Removal::Cancelled;
}

void WorldCommands::showFreeVnums() {
    window_.storePendingEdits();
    // The window gets a callback, not a snapshot, so each refresh reads the areas open at that
    // moment.
    if (!freeVnumsWindow_)
        freeVnumsWindow_ = new FreeVnumsWindow([this] { return openAreas(); }, &window_);
    freeVnumsWindow_->show();
    freeVnumsWindow_->refresh();
    freeVnumsWindow_->raise();
    freeVnumsWindow_->activateWindow();
}

bool WorldCommands::saveAll() {
    window_.storePendingEdits();
    // Without a world, an unmodified area counts as saved and nothing is written.
    if (!world_->isOpen())
        return !window_.document().isModified() || window_.save();
    return world_->saveAll();
}

bool WorldCommands::maybeSaveAll() {
    window_.storePendingEdits();
    const QStringList unsaved = world_->unsavedAreas();
    // No unsaved area means no question; otherwise the names are listed one per line.
    if (unsaved.isEmpty())
        return true;
    const QString text = QStringLiteral("Do you want to save changes?\n\nUnsaved areas:\n%1")
                             .arg(unsaved.join(QLatin1Char('\n')));
    // Yes gives whatever saveAll gives, No lets the caller go on without saving, and Cancel falls
    // through to false.
    switch (window_.interaction().question(text, kProgramName)) {
    case Interaction::Answer::Yes:
        return world_->saveAll();
    case Interaction::Answer::No:
        return true;
    case Interaction::Answer::Cancel:
        break;
    }
    return false;
}

ReferencesWindow& WorldCommands::references() {
    if (!references_)
        references_ = new ReferencesWindow(window_, *world_, &window_);
    return *references_;
}

void WorldCommands::showReferencesOfCurrent() {
    window_.storePendingEdits();
    const Panel* panel = window_.currentPanel();
    const auto kind = panel ? listedKind(panel->kind()) : std::nullopt;
    const auto vnum = kind ? currentVnum(window_.session().model, *kind) : std::nullopt;
    if (!vnum) {
        window_.interaction().message(
            QStringLiteral("Pick a room, mobile or object in its list first."),
            QStringLiteral("References"));
        return;
    }
    references().showReferences(*kind, *vnum);
}

void WorldCommands::equipPanel(Panel* panel) {
    // Only record panels that hold a vnum list column are equipped.
    if (!listedKind(panel->kind()))
        return;
    auto* column = panel->findChild<VnumListColumn*>();
    if (!column)
        return;
    // The list's context menu: what names the record the builder right-clicked.
    column->listView()->setContextMenuPolicy(Qt::ActionsContextMenu);
    column->listView()->addAction(referencesAction_);
    column->listView()->addAction(changeVnum_);
    column->setLookElsewhere(
        [this, panel](const QString& typed) { return goToElsewhere(panel, typed); });
}

std::unique_ptr<OtherAreas> WorldCommands::otherAreas() const {
    if (!world_->isOpen())
        return nullptr;
    return std::make_unique<OpenOtherAreas>(*world_, world_->current());
}

bool WorldCommands::walkInto(const std::string& roomVnum) {
    if (!world_->isOpen())
        return false;
    const auto found = world_->find(VnumKind::Room, roomVnum);
    // A room that is not found, or one in the area already on show, gives false.
    if (!found || found->area == world_->current())
        return false;
    // The room is set in the target area's session before the switch, so the area opens there.
    world_->area(found->area).session->explorerRoom = roomVnum;
    // The panel kind on show stays: the Explorer opens in the other area, in that room.
    world_->setCurrent(found->area);
    return true;
}

bool WorldCommands::goToElsewhere(Panel* panel, const QString& typed) {
    const auto kind = listedKind(panel->kind());
    if (!world_->isOpen() || !kind)
        return false;
    // The typed text is trimmed and converted to file bytes, so " 3001 " looks up "3001".
    const auto found = world_->find(*kind, toBytes(typed.trimmed()));
    if (!found || found->area == world_->current())
        return false;
    // Switching first puts the found area on show; showRecord then selects the record at its
    // position in that area's list.
    world_->setCurrent(found->area);
    showRecord(window_, *kind, found->position);
    return true;
}

} // namespace area
