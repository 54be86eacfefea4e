/*
 * A top-level window around a MapView that turns the view's signals into edits of the open area
 * and keeps the view in step with the document. Clicks, keys and menu choices arrive as room or
 * exit indices of the view's layout. Each edit stores the panel's pending typing first, runs a
 * recorded:: operation through document_.edit, and on success selects the room again by vnum and
 * sends the room editor panel to it. Document changes that touch rooms re-lay the view through
 * live_ and keep the camera, while a replaced area reframes the view or closes the window.
 * selectedVnum_ and renaming_ hold rooms by vnum, so they outlive the view being rebuilt.
 * openAreaMap checks that there is something to draw and that OpenGL works, then replaces any
 * earlier map window of the owner.
 */
#include "gui/map/MapWindow.h"

#include "core/Session.h"
#include "core/editing/RecordedMapEdits.h"
#include "core/editing/RoomEditing.h"
#include "core/editing/RoomEditorState.h"
#include "core/map/LiveLayout.h"
#include "core/model/Directions.h"
#include "gui/base/Document.h"
#include "gui/base/FieldText.h"
#include "gui/base/Interaction.h"
#include "gui/base/Panel.h"
#include "gui/base/Shell.h"
#include "gui/base/TextConvert.h"
#include "gui/map/ImageFileName.h"
#include "gui/map/LinkDirectionDialog.h"
#include "gui/map/MapMemory.h"
#include "gui/map/MapView.h"
#include "gui/map/MapVnumDialog.h"
#include "gui/map/OpenGlSupport.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace area {

namespace {
const QString kCaption = QStringLiteral("Area Map");
const QString kDigCaption = QStringLiteral("Dig");
const QString kLinkCaption = QStringLiteral("Link");
const QString kUnlinkCaption = QStringLiteral("Remove exit");
const QString kHelp = QStringLiteral(
    "Click a room to show it in the room editor. W/S/A/D/E/Q and the arrows fly, the wheel "
    "zooms, a right drag turns; Page Up/Down one level, Home the whole area, F the selected "
    "room; R/T vnums, Y/U exits leaving the area. Shift+W/A/S/D/E/Q digs from the selected "
    "room, a drag from room to room links them, a right click offers more, F2 renames.");
// The window's first size gives the map this area; the constructor adds the bottom bar's height
// and its margin below it.
constexpr int kViewWidth = 640;
constexpr int kViewHeight = 480;
// The widest the inline rename field grows; startRename narrows it to the view's width when the
// view is smaller.
constexpr int kRenameWidth = 260;

// Builds the QString from data and size, so the direction's word need not end in a terminator.
QString directionWordOf(int direction) {
    return QString::fromLatin1(directionWord(direction).data(),
                               static_cast<int>(directionWord(direction).size()));
}

// True for an area with no rooms, or one whose only room has the placeholder vnum. In both cases
// openAreaMap refuses to open and showReplacedArea closes the window.
bool nothingToView(const AreaModel& model) {
    return model.rooms.empty() ||
           (model.rooms.size() == 1 && model.rooms.front().vnum == kPlaceholderRoomVnum);
}
} // namespace

// live_ is built from document_ in the initialiser list, and view_ below takes its first layout
// from live_.follow, so both exist before the view does.
MapWindow::MapWindow(Shell& shell, QWidget* parent)
    : QWidget(parent, Qt::Window), shell_(shell), document_(shell.document()),
      live_(liveLayoutOf(document_)) {
    setObjectName(QStringLiteral("mapWindow"));
    setWindowTitle(kCaption);
    // Closing destroys the window, which is why openAreaMap makes a fresh one on each opening.
    setAttribute(Qt::WA_DeleteOnClose);

    // Rooms are placed where live_ keeps them, so a reopened map shows them where they stood.
    view_ = new MapView(model(), live_.follow(model()), this);
    // The surface format has to be set before the widget is first shown, when its OpenGL context
    // is created.
    view_->setFormat(mapSurfaceFormat());
    view_->setMinimumSize(160, 120);

    // It sits in the stack behind the view; showFailure finds it by its object name and fills in
    // the reason.
    auto* failure = new QLabel(this);
    failure->setObjectName(QStringLiteral("mapFailure"));
    failure->setAlignment(Qt::AlignCenter);
    failure->setWordWrap(true);

    // The label first shows the help text and then serves as the status line: notify, showRoom and
    // the view's notice signal all overwrite it.
    roomLabel_ = new QLabel(kHelp, this);
    roomLabel_->setObjectName(QStringLiteral("mapRoomLabel"));
    roomLabel_->setWordWrap(true);
    levelLabel_ = new QLabel(this);
    levelLabel_->setObjectName(QStringLiteral("mapLevelLabel"));
    tidy_ = new QPushButton(QStringLiteral("Tidy layout"), this);
    tidy_->setObjectName(QStringLiteral("mapTidyLayout"));
    tidy_->setFocusPolicy(Qt::NoFocus); // keys belong to the map
    saveImage_ = new QPushButton(QStringLiteral("Save image"), this);
    saveImage_->setObjectName(QStringLiteral("mapSaveImage"));
    saveImage_->setFocusPolicy(Qt::NoFocus);

    // It is a child of the view, so its position is in the view's coordinates, the same ones
    // roomOnScreen returns. The event filter catches Escape and the loss of focus.
    renameField_ = new QLineEdit(view_);
    renameField_->setObjectName(QStringLiteral("mapRenameField"));
    renameField_->hide();
    renameField_->installEventFilter(this);

    // The stacked layout shows the view first and swaps in the failure label when OpenGL cannot
    // draw.
    auto* host = new QWidget(this);
    stack_ = new QStackedLayout(host);
    stack_->addWidget(view_);
    stack_->addWidget(failure);

    auto* bar = new QHBoxLayout;
    bar->addWidget(roomLabel_, 1);
    bar->addWidget(levelLabel_);
    bar->addWidget(tidy_);
    bar->addWidget(saveImage_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(host, 1);
    layout->addLayout(bar);
    bar->setContentsMargins(6, 0, 6, 0);

    connect(view_, &MapView::roomClicked, this, &MapWindow::showRoom);
    connect(view_, &MapView::roomActivated, this, &MapWindow::openInRoomEditor);
    connect(view_, &MapView::digRequested, this, &MapWindow::dig);
    connect(view_, &MapView::linkRequested, this, &MapWindow::link);
    connect(view_, &MapView::renameRequested, this, &MapWindow::startRename);
    connect(view_, &MapView::roomMenuRequested, this, &MapWindow::showRoomMenu);
    connect(view_, &MapView::exitRightClicked, this, &MapWindow::unlink);
    connect(view_, &MapView::failed, this, &MapWindow::showFailure);
    connect(tidy_, &QPushButton::clicked, this, &MapWindow::tidyLayout);
    connect(saveImage_, &QPushButton::clicked, this, &MapWindow::saveImage);
    connect(view_, &MapView::levelChanged, this, &MapWindow::showLevel);
    connect(view_, &MapView::notice, roomLabel_, &QLabel::setText);
    // Return keeps the typed name. Escape and focus loss are handled in eventFilter.
    connect(renameField_, &QLineEdit::returnPressed, this, [this] { finishRename(true); });
    // Only changes that touch rooms redraw the map; any other edit leaves it as it is.
    connect(&document_, &Document::changed, this, [this](const ChangeSummary& summary) {
        if (summary.touches(ModelPart::Rooms))
            followArea();
    });
    connect(&document_, &Document::areaReplaced, this, &MapWindow::showReplacedArea);
    // Edit > Undo and Redo work from here too, with the main window's keys.
    if (parent)
        for (const char* name : {"actionUndo", "actionRedo"})
            if (auto* action = parent->findChild<QAction*>(QString::fromLatin1(name)))
                addAction(action);
    // Fills the level label for the first view. With a single level it stays empty.
    showLevel();

    // The bar's height and the 6-pixel bottom margin set on the layout are added under the map's
    // kViewHeight.
    resize(kViewWidth, kViewHeight + bar->sizeHint().height() + 6);
    // The map takes the keys from the start, so flying works without a first click.
    view_->setFocus();
}

// Read through the document on every call, so it always reflects the edits made since the map
// opened.
const AreaModel& MapWindow::model() const {
    return document_.session().model;
}

void MapWindow::notify(const QString& text) {
    roomLabel_->setText(text);
}

// The index comes from the view. Its vnum is set in roomJumpTarget before showPanel switches to
// the Rooms panel. When the room has gone, only the label changes and selectedVnum_ keeps its old
// value.
void MapWindow::showRoom(int room) {
    view_->setSelectedRoom(room);
    const QString vnum = view_->vnum(room);
    // The area may have changed since the map was drawn; the room is found again by vnum.
    const std::string key = toBytes(vnum);
    const int found = findRoom(model(), key);
    if (found < 0) {
        roomLabel_->setText(QStringLiteral("%1 (no longer in the area)").arg(vnum));
        return;
    }
    selectedVnum_ = key;
    roomLabel_->setText(QStringLiteral("%1: %2").arg(vnum, toQString(model().rooms[found].name)));
    shell_.session().roomJumpTarget = key;
    shell_.showPanel(PanelKind::Rooms);
}

// After the usual selection, this raises the main window and focuses the room panel's name field,
// found by its object name. Nothing more happens if no room has ever been selected.
void MapWindow::openInRoomEditor(int room) {
    showRoom(room);
    if (selectedVnum_.empty())
        return;
    QWidget* main = shell_.dialogParent();
    main->raise();
    main->activateWindow();
    if (Panel* panel = shell_.currentPanel())
        if (auto* name = panel->findChild<QLineEdit*>(QStringLiteral("roomName")))
            name->setFocus();
}

// The common ending of every successful edit: remember the room by vnum, select it again in the
// view, whose room indices the edit may have rebuilt, put the notice in the label, and jump the
// room panel to it.
void MapWindow::showEditedRoom(const std::string& vnum, const QString& notice) {
    selectedVnum_ = vnum;
    reselect();
    notify(notice);
    // The panel's typing was stored before the edit, and its form shows the room as it was:
    // with no room current, the switch stores nothing over the edit.
    shell_.session().model.currentRoom = -1;
    shell_.session().roomJumpTarget = vnum;
    shell_.showPanel(PanelKind::Rooms);
}

// Maps selectedVnum_ back to an index of the current model. A room that is no longer found gives a
// negative index, which clears the view's selection.
void MapWindow::reselect() {
    view_->setSelectedRoom(selectedVnum_.empty() ? -1 : findRoom(model(), selectedVnum_));
}

// After an edit, rooms keep the places live_ follows and the camera stays put. The view drops its
// selection in showArea, so reselect restores it, and the level label is refreshed in case the
// range of levels changed.
void MapWindow::followArea() {
    view_->showArea(model(), live_.follow(model()));
    reselect();
    showLevel();
}

// When a whole new area arrives, the window closes if there is nothing to show. Otherwise any
// rename is abandoned, because its vnum belongs to the old area, the selection is forgotten and
// the camera frames the new area from its start.
void MapWindow::showReplacedArea() {
    if (nothingToView(model())) {
        close();
        return;
    }
    finishRename(false);
    selectedVnum_.clear();
    view_->showArea(model(), live_.follow(model()));
    view_->frameArea();
    notify(kHelp);
    showLevel();
}

// Unlike followArea, the placement comes from layOutAfresh instead of the kept one; the camera
// still stays where it is.
void MapWindow::tidyLayout() {
    view_->showArea(model(), live_.layOutAfresh(model()));
    reselect();
    showLevel();
}

void MapWindow::dig(int direction) {
    // Before any room is clicked, the room the room editor shows is the one dug from.
    if (view_->selectedRoom() < 0 && model().currentRoom >= 0 &&
        model().currentRoom < static_cast<int>(model().rooms.size())) {
        selectedVnum_ = model().rooms[static_cast<std::size_t>(model().currentRoom)].vnum;
        reselect();
    }
    const int from = view_->selectedRoom();
    if (from < 0 || !isDirection(direction)) {
        notify(QStringLiteral("Click a room first: Shift+W/A/S/D/E/Q digs from it."));
        return;
    }
    shell_.storePendingEdits(); // what was typed in the panel is a step of its own, first
    // The grid cell one step from the room in the dig direction. For example, a step of (1,0,0)
    // from (2,3,0) gives (3,3,0).
    const GridPoint target =
        plus(view_->layout().rooms[static_cast<std::size_t>(from)].place, directionStep(direction));
    // The room already standing at the target cell goes in as the occupant, which is how the
    // outcome can be Linked rather than Dug. The vnum starts empty and is filled only from a
    // prompt further down.
    DigRequest request{from,
                       direction,
                       live_.roomAt(target),
                       {},
                       shell_.editorState<RoomEditorState>().doorTemplate};
    // When other areas are open, the dig is told about room vnums taken there. The lambda captures
    // the unique_ptr by reference, and that pointer lives until the function returns.
    const std::unique_ptr<OtherAreas> others = shell_.otherAreas();
    VnumTakenElsewhere elsewhere;
    if (others)
        elsewhere = [&others](long long vnum) { return others->room(vnum).found; };
    const QString word = directionWordOf(direction);
    const QString fromVnum = view_->vnum(from);
    // Each pass tries the dig once through document_.edit. Only the three vnum outcomes prompt for
    // a vnum and go round again with it, so a cancelled or empty answer ends the loop.
    for (;;) {
        const DigOutcome dug =
            document_.edit(QStringLiteral("Dig %1").arg(word), [&](EditRecorder& recorder) {
                return recorded::digRoom(recorder, request, elsewhere);
            });
        QString prompt;
        switch (dug.status) {
        case DigStatus::Dug:
            showEditedRoom(model().rooms[static_cast<std::size_t>(dug.room)].vnum,
                           QStringLiteral("Dug %1 %2 of %3.")
                               .arg(fieldText(model().rooms[dug.room].vnum), word, fromVnum));
            return;
        case DigStatus::Linked:
        case DigStatus::AlreadyLinked:
            showEditedRoom(model().rooms[static_cast<std::size_t>(dug.room)].vnum,
                           QString::fromLatin1(dug.status == DigStatus::Linked
                                                   ? "Linked %1 %2 to %3, which stood there."
                                                   : "%1 leads %2 to %3 already.")
                               .arg(fromVnum, word, fieldText(model().rooms[dug.room].vnum)));
            return;
        // The selected room's exit that way already leads to the room named by dug.blocking.
        case DigStatus::ExitElsewhere:
            shell_.interaction().message(QStringLiteral("%1 already has an exit %2, to %3.")
                                             .arg(fromVnum, word, fieldText(dug.blocking)),
                                         kDigCaption);
            return;
        // The room at the target cell has its opposite exit leading elsewhere, so the message
        // names that room through request.occupant.
        case DigStatus::WayBackElsewhere:
            shell_.interaction().message(
                QStringLiteral("%1 stands %2 of %3, and its exit %4 leads to %5.")
                    .arg(view_->vnum(request.occupant), word, fromVnum,
                         directionWordOf(oppositeDirection(direction)), fieldText(dug.blocking)),
                kDigCaption);
            return;
        case DigStatus::NoRoom:
            return;
        case DigStatus::NoFreeVnum:
            prompt = QStringLiteral("No vnum is free after the area's highest room vnum in its "
                                    "hundred. Vnum of the new room:");
            break;
        case DigStatus::BadVnum:
            prompt = QStringLiteral("\"%1\" is no room vnum. Vnum of the new room:")
                         .arg(fieldText(dug.blocking));
            break;
        case DigStatus::VnumTaken:
            prompt = QStringLiteral("Room %1 exists. Vnum of the new room:")
                         .arg(fieldText(dug.blocking));
            break;
        }
        // The typed text goes into request.vnum as it is, so a BadVnum outcome can quote it back
        // in the next prompt.
        MapVnumDialog ask(kDigCaption, prompt, this);
        if (ask.exec() != QDialog::Accepted || ask.vnum().isEmpty())
            return;
        request.vnum = modelText(ask.vnum());
    }
}

// Links two rooms of the view's layout, after checking both indices are in range. When the rooms
// are one grid step apart, the layout gives the direction; otherwise the user picks one.
void MapWindow::link(int from, int to) {
    const MapLayout& layout = view_->layout();
    if (from < 0 || to < 0 || from >= static_cast<int>(layout.rooms.size()) ||
        to >= static_cast<int>(layout.rooms.size()))
        return;
    const QString fromVnum = view_->vnum(from);
    const QString toVnum = view_->vnum(to);
    if (from == to) {
        shell_.interaction().message(QStringLiteral("A room cannot be linked to itself."),
                                     kLinkCaption);
        return;
    }
    const GridPoint& a = layout.rooms[static_cast<std::size_t>(from)].place;
    const GridPoint& b = layout.rooms[static_cast<std::size_t>(to)].place;
    // This gives a direction only for neighbouring cells; -1 marks that the dialog has to choose
    // one.
    int direction = unitStepDirection(a, b).value_or(-1);
    if (direction < 0) {
        // nearestDirection's guess becomes the dialog's default, or 0 when it has none.
        LinkDirectionDialog ask(fromVnum, toVnum, nearestDirection(a, b).value_or(0), this);
        if (ask.exec() != QDialog::Accepted)
            return;
        direction = ask.direction();
    }
    const QString word = directionWordOf(direction);
    // New exits copy the room editor's door template, the same one dig uses.
    const Exit door = shell_.editorState<RoomEditorState>().doorTemplate;
    shell_.storePendingEdits();
    const LinkOutcome linked =
        document_.edit(QStringLiteral("Link %1").arg(word), [&](EditRecorder& recorder) {
            return recorded::linkRooms(recorder, from, to, direction, door);
        });
    switch (linked.status) {
    case LinkStatus::Linked:
    case LinkStatus::AlreadyLinked:
        // After linking, the target room is the one selected and shown in the panel, not the
        // source.
        showEditedRoom(toBytes(toVnum), QString::fromLatin1(linked.status == LinkStatus::Linked
                                                                ? "Linked %1 %2 to %3."
                                                                : "%1 leads %2 to %3 already.")
                                            .arg(fromVnum, word, toVnum));
        return;
    case LinkStatus::ExitElsewhere:
        shell_.interaction().message(QStringLiteral("%1 already has an exit %2, to %3.")
                                         .arg(fromVnum, word, fieldText(linked.blocking)),
                                     kLinkCaption);
        return;
    // The target room's way back already leads to a third room, so the message names the target
    // and the opposite direction.
    case LinkStatus::WayBackElsewhere:
        shell_.interaction().message(QStringLiteral("%1 already has an exit %2, to %3.")
                                         .arg(toVnum, directionWordOf(oppositeDirection(direction)),
                                              fieldText(linked.blocking)),
                                     kLinkCaption);
        return;
    case LinkStatus::SameRoom:
    case LinkStatus::NoRoom:
        return;
    }
}

// Links the selected room to a room chosen by typing its vnum. The text is cleaned before the
// lookup, and a vnum not in this area is refused with a pointer to the door dialog, because link
// only joins rooms of this area.
void MapWindow::linkToTyped() {
    const int from = view_->selectedRoom();
    if (from < 0) {
        notify(QStringLiteral("Click a room first: Link to... links it."));
        return;
    }
    MapVnumDialog ask(kLinkCaption,
                      QStringLiteral("Link %1 to the room of vnum:").arg(view_->vnum(from)), this);
    if (ask.exec() != QDialog::Accepted || ask.vnum().isEmpty())
        return;
    const int to = findRoom(model(), cleanVnum(modelText(ask.vnum())));
    if (to < 0) {
        shell_.interaction().message(
            QStringLiteral("There is no room %1 in this area; the door dialog of the room "
                           "editor makes an exit that leaves it.")
                .arg(ask.vnum()),
            kLinkCaption);
        return;
    }
    link(from, to);
}

// Removes the exit whose line was right-clicked. The layout's exit record gives the model room and
// direction. When a way back exists, Yes, No and Cancel decide whether it goes too; otherwise a
// plain Yes/No confirms.
void MapWindow::unlink(int exitIndex) {
    const MapLayout& layout = view_->layout();
    if (exitIndex < 0 || exitIndex >= static_cast<int>(layout.exits.size()))
        return;
    // Copied: the edit below can make the view show a new layout, and a reference into the old one
    // would no longer hold.
    const MapExit exit = layout.exits[static_cast<std::size_t>(exitIndex)];
    const Room& from = model().rooms[static_cast<std::size_t>(exit.fromRoom)];
    // The vnum and texts are copied now, because `from` refers into the model that the edit
    // changes.
    const std::string fromKey = from.vnum;
    const QString fromVnum = fieldText(from.vnum);
    const QString toVnum = fieldText(from.exits[exit.direction].toRoom);
    const QString word = directionWordOf(exit.direction);
    bool bothWays = false;
    // A room whose exit leads back the opposite way gives a non-negative result, which calls for
    // the three-way question.
    if (wayBackRoom(model(), exit.fromRoom, exit.direction) >= 0) {
        switch (shell_.interaction().question(
            QStringLiteral("Remove the exit from %1 %2 to %3 and its way back?\n\nYes removes "
                           "both, No only the exit from %1.")
                .arg(fromVnum, word, toVnum),
            kUnlinkCaption)) {
        case Interaction::Answer::Yes:
            bothWays = true;
            break;
        case Interaction::Answer::No:
            break;
        case Interaction::Answer::Cancel:
            return;
        }
    } else if (shell_.interaction().question(
                   QStringLiteral("Remove the exit from %1 %2 to %3?").arg(fromVnum, word, toVnum),
                   kUnlinkCaption, Interaction::Buttons::YesNo) != Interaction::Answer::Yes) {
        return;
    }
    shell_.storePendingEdits();
    const UnlinkStatus removed = document_.edit(kUnlinkCaption, [&](EditRecorder& recorder) {
        return recorded::unlinkExit(recorder, exit.fromRoom, exit.direction, bothWays);
    });
    // Any other result leaves the selection and label as they were.
    if (removed == UnlinkStatus::Removed)
        showEditedRoom(
            fromKey,
            bothWays
                ? QStringLiteral("Removed the exit from %1 %2 to %3 "
                                 "and its way back.")
                      .arg(fromVnum, word, toVnum)
                : QStringLiteral("Removed the exit from %1 %2 to %3.").arg(fromVnum, word, toVnum));
}

// Selects the right-clicked room, setting selectedVnum_ directly so the actions find it. It then
// builds a menu that deletes itself when closed: one Dig entry per direction, then Link to...,
// Rename and Open.
void MapWindow::showRoomMenu(int room, const QPoint& globalPosition) {
    view_->setSelectedRoom(room);
    selectedVnum_ = toBytes(view_->vnum(room));
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("mapRoomMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Each action's object name joins "mapDig" with the direction's title. Each lambda captures d
    // by value, so it keeps its own direction.
    for (int d = 0; d < kDirectionCount; ++d) {
        const QString title = QString::fromLatin1(kDirectionTitles[static_cast<std::size_t>(d)]);
        QAction* action = menu->addAction(QStringLiteral("Dig %1").arg(directionWordOf(d)));
        action->setObjectName(QStringLiteral("mapDig") + title);
        connect(action, &QAction::triggered, this, [this, d] { dig(d); });
    }
    menu->addSeparator();
    QAction* linkTo = menu->addAction(QStringLiteral("Link to..."));
    linkTo->setObjectName(QStringLiteral("mapLinkTo"));
    connect(linkTo, &QAction::triggered, this, &MapWindow::linkToTyped);
    QAction* rename = menu->addAction(QStringLiteral("Rename\tF2"));
    rename->setObjectName(QStringLiteral("mapRename"));
    connect(rename, &QAction::triggered, this, &MapWindow::startRename);
    QAction* open = menu->addAction(QStringLiteral("Open in the room editor"));
    open->setObjectName(QStringLiteral("mapOpenRoom"));
    connect(open, &QAction::triggered, this, [this, room] { openInRoomEditor(room); });
    menu->popup(globalPosition);
}

// Opens the inline name field over the selected room. renaming_ holds the room's vnum rather than
// its index, so finishRename can find the room again.
void MapWindow::startRename() {
    const int room = view_->selectedRoom();
    if (room < 0) {
        notify(QStringLiteral("Click a room first: F2 renames it."));
        return;
    }
    renaming_ = toBytes(view_->vnum(room));
    renameField_->setText(fieldText(model().rooms[static_cast<std::size_t>(room)].name));
    // The field is centred on the room's top, or placed near the top middle of the view when the
    // room is behind the eye.
    const QPointF at = view_->roomOnScreen(room).value_or(QPointF(view_->width() / 2.0, 20));
    const int width = std::min(kRenameWidth, view_->width());
    renameField_->resize(width, renameField_->sizeHint().height());
    // Clamped so the field stays inside the view. For example, a room at x=10 with width 260 gives
    // 10-130=-120, which moves to 0. The max(0, ...) keeps the upper bound at zero or above in a
    // view shorter than the field.
    renameField_->move(std::clamp(int(at.x()) - width / 2, 0, view_->width() - width),
                       std::clamp(int(at.y()) - renameField_->height() / 2, 0,
                                  std::max(0, view_->height() - renameField_->height())));
    renameField_->show();
    renameField_->setFocus();
    renameField_->selectAll();
}

// Ends a rename only once. renaming_ is emptied first, so a Return press and the focus loss that
// follows it do not both apply the name.
void MapWindow::finishRename(bool keep) {
    if (renaming_.empty())
        return;
    const std::string vnum = std::exchange(renaming_, {});
    renameField_->hide();
    view_->setFocus();
    if (!keep)
        return;
    // Found again by vnum, in case the area changed while the name was being typed.
    const int room = findRoom(model(), vnum);
    const std::string name = modelText(renameField_->text());
    shell_.storePendingEdits();
    const RoomRenameStatus renamed =
        document_.edit(QStringLiteral("Rename room"), [&](EditRecorder& recorder) {
            return recorded::renameRoom(recorder, room, name);
        });
    if (renamed == RoomRenameStatus::Renamed)
        showEditedRoom(vnum, QStringLiteral("%1: %2").arg(fieldText(vnum),
                                                          fieldText(model().rooms[room].name)));
}

// Escape is swallowed, so it cancels the rename without reaching keyPressEvent, which would close
// the window. The focus-loss call is queued to run after the field has finished losing focus.
bool MapWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == renameField_) {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            finishRename(false);
            return true;
        }
        // Leaving the field keeps what was typed, as Return does.
        if (event->type() == QEvent::FocusOut && !renaming_.empty())
            QMetaObject::invokeMethod(
                this, [this] { finishRename(true); }, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

// With all levels shown and a flat area, the label is empty. For example, levels -1 to 2 read "All
// levels (-1 to 2)", and with level 0 chosen, "Level 0 of -1 to 2".
void MapWindow::showLevel() {
    const std::optional<int> level = view_->display().level;
    const MapLayout& layout = view_->layout();
    if (!level)
        levelLabel_->setText(
            layout.low.z == layout.high.z
                ? QString()
                : QStringLiteral("All levels (%1 to %2)").arg(layout.low.z).arg(layout.high.z));
    else
        levelLabel_->setText(QStringLiteral("Level %1 of %2 to %3")
                                 .arg(*level)
                                 .arg(layout.low.z)
                                 .arg(layout.high.z));
}

void MapWindow::keyPressEvent(QKeyEvent* event) {
    // Keys the map does not use come here; Escape closes the window as in a dialog.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Swaps the view for the label with the reason. The two buttons that work on the drawn map are
// disabled as well.
void MapWindow::showFailure(const QString& reason) {
    auto* failure = findChild<QLabel*>(QStringLiteral("mapFailure"));
    failure->setText(QStringLiteral("The map cannot be drawn on this display.\n\n%1").arg(reason));
    stack_->setCurrentWidget(failure);
    saveImage_->setEnabled(false);
    tidy_->setEnabled(false);
}

// The frame is grabbed before the file dialog opens, so the picture is the view as it stood when
// the button was pressed.
void MapWindow::saveImage() {
    const QImage image = view_->grabFramebuffer();
    const QString chosen = shell_.interaction().saveFileName(
        QStringLiteral("Save image"), imageStartPath(shell_.currentFile()),
        QStringLiteral("PNG Images (*.png);;All Files (*)"), QStringLiteral("png"));
    if (chosen.isEmpty())
        return;
    // imageFileFor can refuse the name or add the .png suffix. When it added one, the dialog's
    // overwrite question was about a different name, so the question is asked here.
    const ImageFileChoice choice = imageFileFor(chosen);
    if (!choice.refusal.isEmpty()) {
        shell_.interaction().message(choice.refusal, QStringLiteral("Error!"));
        return;
    }
    const QString& path = choice.path;
    if (choice.suffixAdded && QFileInfo::exists(path) &&
        shell_.interaction().question(
            QStringLiteral("%1 already exists.\nDo you want to replace it?")
                .arg(QDir::toNativeSeparators(path)),
            QStringLiteral("Save image"), Interaction::Buttons::YesNo) != Interaction::Answer::Yes)
        return;
    // Through a file beside the target, so a failed save leaves an older image whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        // A failed image.save sets no file error, so a general message is shown instead.
        const QString reason = file.errorString().isEmpty() || file.error() == QFileDevice::NoError
                                   ? QStringLiteral("The image could not be written.")
                                   : file.errorString();
        shell_.interaction().message(
            QStringLiteral("Could not save %1:\n%2").arg(QDir::toNativeSeparators(path), reason),
            QStringLiteral("Error!"));
    }
}

MapWindow* openAreaMap(Shell& shell, QWidget* owner) {
    shell.storePendingEdits(); // names and exits typed a moment ago belong on the map
    if (nothingToView(shell.session().model)) {
        shell.interaction().message(QStringLiteral("No area to view"), kCaption);
        return nullptr;
    }
    // An empty problem text means OpenGL 3.3 is available.
    const QString problem = openGlProblem();
    if (!problem.isEmpty()) {
        shell.interaction().message(
            QStringLiteral("The area map needs OpenGL 3.3. %1").arg(problem), kCaption);
        return nullptr;
    }
    // Every opening starts with the camera back at its start; the rooms stand where they
    // stood.
    for (MapWindow* old : owner->findChildren<MapWindow*>(Qt::FindDirectChildrenOnly)) {
        // Each old window is hidden now and deleted once control returns to the event loop.
        old->hide();
        old->deleteLater();
    }
    // Owned by owner, so findChildren finds it on the next opening.
    auto* window = new MapWindow(shell, owner);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace area
